#pragma once
// Hands work to the main thread: a worker never touches a window, it posts what must run there.
#include <functional>

namespace veldarix {

class interface_fil_principal {
  public:
    virtual ~interface_fil_principal() = default;

    // Callable from any thread; travail runs later on the main thread, after at least delai_ms.
    virtual void poster(std::function<void()> travail, int delai_ms = 0) = 0;
};

} // namespace veldarix
