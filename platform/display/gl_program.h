// A linked pair of shaders. It needs the window's context for as long as it lives.
#pragma once

#include <cstddef>

class GlProgram {
 public:
  // The sources come from the code, without their version line, so one that does not compile is fatal.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const;
  int Uniform(const char* name) const;

 private:
  unsigned id;
};

// Tells the bound vertex array where a shader's input lies in the bound buffer. Whole numbers are read as fractions.
void DescribeAttribute(unsigned location, int count, unsigned type, int stride, size_t offset);
