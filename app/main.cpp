/*
 * Parses the arguments and runs the client, whose result becomes the exit code; bad arguments
 * print the error with the usage text and exit with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/client.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  brimble::AppOptions options;
  std::string error;
  if (!brimble::ParseCommandLine(args, &options, &error)) {
    std::fprintf(stderr, "brimble: %s\n%s", error.c_str(), brimble::UsageText().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(brimble::UsageText().c_str(), stdout);
    return 0;
  }
  // Parsing has succeeded by now, so a check ends with 0 without starting the client.
  if (options.check) return 0;
  return brimble::RunClient(options);
}
