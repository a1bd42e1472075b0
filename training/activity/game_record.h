// What becomes of a finished game: its record moves the session on, enters the user's progress and totals, is saved,
// and goes to the server.
#pragma once

#include <string>

#include "data/records/brain_training_module_data.h"

class SessionManager;

// "Task_2024-05-01T10-20-30Z_1-A1SR.csv" for the task at index 0.
std::string TaskEegFileName(const std::string& dateTimeStarted, int taskIndex, LocationID location);

// Marks a first pass, which unlocks the next level, and keeps the level's best score.
void EnterInProgress(TamselCycleActivityProgress& progress, const BrainTrainingSessionRecord& record);

// All of the above. The record is on disk when this returns; the uploads run on and report in a popup. The session
// must hold module data, and the record must be of a game location.
void SubmitGameRecord(SessionManager& session, const GameRecordPtr& record);
