#pragma once
// Every benchmark's main() ends here: it runs the benchmarks the command line asks for
// and fails (exit status 1) when a benchmark reports an error (SkipWithError), when an
// argument is not understood or when nothing ran, so a benchmark that no longer works
// fails the test that runs it once.

namespace ftbench {

int runBenchmarks(int argc, char** argv);

}  // namespace ftbench
