// A DDE server of the test suite that answers the service and topic "PROGMAN" and records
// every execute command it receives.
#pragma once

// Starts the server on a thread of its own; 1 once its name is registered.
int StartProgmanServer();
void StopProgmanServer();
// Commands received since the last clear, in order.
int ProgmanCommandCount();
const char* ProgmanCommand(int index);
void ClearProgmanCommands();
// Conversations the server has accepted since the last clear.
int ProgmanConnectionCount();
