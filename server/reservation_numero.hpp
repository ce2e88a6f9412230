#pragma once
// The result files of one process number, written by one thread at a time. A number names its
// temporary and its result file: a test run or a dropped file on the main thread and the scanning
// thread never write those of the same number at once, while requests of other numbers go on.

#include <cstdint>

namespace veldarix::serveur {

// Holds a process number from its construction, which waits while another thread holds it, to its
// destruction. A thread holds one number at a time.
class reservation_numero {
  public:
    explicit reservation_numero(std::int64_t numero);
    ~reservation_numero();
    reservation_numero(const reservation_numero&) = delete;
    reservation_numero& operator=(const reservation_numero&) = delete;

  private:
    std::int64_t numero_;
};

} // namespace veldarix::serveur
