/*
 * Checks that the default permissions are 0666 less the bits of the umask, so 027 gives 0640, then
 * puts the process's own umask back.
 */
#include "foundation/fichier_remplacant.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace veldarix {
namespace {

TEST(fichier_remplacant, DefaultPermissionsFollowTheUmask) {
    const std::pair<mode_t, mode_t> cas[] = {{022, 0644}, {027, 0640}, {077, 0600}, {0, 0666}, {0111, 0666}};
    const mode_t avant = ::umask(022);
    for (const auto& [masque, attendues] : cas) {
        ::umask(masque);
        EXPECT_EQ(permissions_par_defaut(), attendues) << std::oct << masque;
    }
    ::umask(avant);
}

} // namespace
} // namespace veldarix
