// Client of the shell's program-group DDE interface (service and topic "PROGMAN").
#pragma once

int CreateProgramGroup(const char* programPath, const char* readmePath,
                       const char* uninstallerPath, const char* uninstallCommandLine);
int DeleteProgramGroup();
int ExecuteGroupCommand(const char* format, const char* a1 = nullptr, const char* a2 = nullptr,
                        const char* a3 = nullptr);
void EndGroupConversation();
