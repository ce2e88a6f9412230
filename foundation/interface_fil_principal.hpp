#pragma once
// Hands work to the main thread: a worker never touches a window, it posts what must run there.
// One slot: Qt's queued calls in the program, a fake in tests.
#include <functional>

namespace veldarix {

class interface_fil_principal {
  public:
    virtual ~interface_fil_principal() = default;

    // Callable from any thread; travail runs later on the main thread, after at least delai_ms.
    virtual void poster(std::function<void()> travail, int delai_ms = 0) = 0;
};

// Through Qt's event loop (queued calls, a timer started on the main thread for a delay); nothing
// runs when there is no application object.
class fil_principal_qt final : public interface_fil_principal {
  public:
    void poster(std::function<void()> travail, int delai_ms = 0) override;
};

// The slot (not owned; null empties it).
void installe_fil_principal(interface_fil_principal* fil);
interface_fil_principal* fil_principal_installe();
// What the layers call: the installed poster, Qt's while none is.
interface_fil_principal& fil_principal();

} // namespace veldarix
