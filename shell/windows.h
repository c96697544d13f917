#pragma once

namespace gridcraft {

class Program;

// Tells the program how to build each of its windows.
void installWindowFactories(Program& program);

}  // namespace gridcraft
