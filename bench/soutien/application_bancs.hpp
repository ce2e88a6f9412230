#pragma once
// The benchmarks that show widgets run from a main of their own (main_widgets.cpp, or the benchmark's
// own main when it prepares its environment first): the application object lives in main, on the
// offscreen platform, and is destroyed before Qt's own statics; a function-local static one would be
// destroyed after them and crash the program at its exit.

namespace veldarix::bench {

// Makes the application object, runs the benchmarks that the command line selects, returns main's status.
int execute_bancs_widgets(int argc, char** argv);

} // namespace veldarix::bench
