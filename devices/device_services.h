// The device layer's services, which live in the persistent scene.
#pragma once

class DevicePlugin;
class Node;

// The bridge, both device managers and the recorder. The plug-in must outlive the node; without one the app runs
// without Bluetooth.
void AddDeviceManagers(Node& parent, DevicePlugin* plugin);
// Both connection managers and the permission requests. They need the managers under the same parent, the local store
// and, to know of a sign-in, the sign-in service.
void AddConnectionManagers(Node& parent);
