// The process numbers whose result files are being written, and the wait for one of them.

#include "server/reservation_numero.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace veldarix::serveur {
namespace {

std::mutex verrou_numeros;
std::condition_variable numero_rendu;
// At most one number per thread that writes results: a short list.
std::vector<std::int64_t> numeros_tenus;

bool tenu(std::int64_t numero) {
    return std::find(numeros_tenus.begin(), numeros_tenus.end(), numero) != numeros_tenus.end();
}

} // namespace

reservation_numero::reservation_numero(std::int64_t numero) : numero_(numero) {
    std::unique_lock verrou(verrou_numeros);
    numero_rendu.wait(verrou, [this] { return !tenu(numero_); });
    numeros_tenus.push_back(numero_);
}

reservation_numero::~reservation_numero() {
    {
        const std::lock_guard verrou(verrou_numeros);
        numeros_tenus.erase(std::find(numeros_tenus.begin(), numeros_tenus.end(), numero_));
    }
    numero_rendu.notify_all();
}

} // namespace veldarix::serveur
