/*
 * Reads the options, starts one game through the driver and feeds it a script, either a file or
 * standard input. A line that fails throws, which abandons the remaining lines; the driver is
 * destroyed before the handler prints the reason and returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>

#include "app/play/driver.h"
#include "app/setup/developer_tools.h"

int main(int argc, char** argv) try {
  app::Driver::Options options;
  std::string windowSize = "1280x720";
  std::string script;
  CLI::App commandLine("Plays Plumvale from a script, without a window", "plumvale-play");
  commandLine.add_option("--data-dir", options.dataFolder, "The data folder; a temporary one unless given")
      ->type_name("DIR");
  commandLine.add_option("--seed", options.seed, "Fixes every draw");
  commandLine.add_option("--window", windowSize, "The screen's size")->type_name("WxH");
  commandLine.add_option("--server", options.serverUrl, "Play on a shared plumvale-server")->type_name("URL");
  commandLine.add_option("--speed", options.speed, "Run at N times real time, not as fast as possible")
      ->type_name("N");
  commandLine.add_flag("--log", options.printLog, "Print the game's log");
  commandLine.add_option("SCRIPT", script, "The script; standard input unless given");
  std::string tool;
  // An empty group keeps the option out of the help text.
  commandLine.add_option("--tool", tool)->group("");
  CLI11_PARSE(commandLine, argc, argv);
  options.screenPixels = app::ParseWindowSize(windowSize);
  options.tool = app::ParseDeveloperTool(tool);

  app::Driver driver(options);
  if (script.empty()) {
    int number = 0;
    // Each line is played as soon as it is read, so a program at the other end of a pipe can
    // choose its next line by the output of earlier ones.
    for (std::string line; std::getline(std::cin, line);) driver.PlayLine(line, "input", ++number);
  } else {
    driver.PlayFile(script);
  }
  driver.Quit();
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "plumvale-play: %s\n", failure.what());
  return 1;
}
