/*
 * Hands the arguments to runCommandLine, with runWindow as the window starter.
 */
#include "app/command_line.h"
#include "app/window_app.h"

int main(int argc, char** argv) { return ot::runCommandLine(argc, argv, ot::runWindow); }
