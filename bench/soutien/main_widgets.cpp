// The main of the benchmarks that show widgets and prepare nothing before the application object.
#include "bench/soutien/application_bancs.hpp"

int main(int argc, char** argv) {
    return veldarix::bench::execute_bancs_widgets(argc, argv);
}
