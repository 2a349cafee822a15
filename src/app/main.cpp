/*
 * Installs the windowed platform before handing the command line to the application.
 */
#include "app/Application.h"
#include "app/WindowLoop.h"

int main(int argc, char** argv) {
  app::InstallGamePlatform();
  return app::Run(argc, argv);
}
