#pragma once

#include "framework/program.h"

#include <vector>

namespace gridcraft {

// The program assembled: a factory for each of its own windows, made by its class. main hands
// them to the program, and so does every test of the windows; this is the one place that knows
// every window.
std::vector<Program::WindowFactory> programWindows();

}  // namespace gridcraft
