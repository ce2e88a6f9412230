/*
 * Picks French ordinal endings by comparing the number with 1 alone: 0 and 21 take "ème".
 */
#include "ui/file/jobs/messages_travaux.hpp"

namespace veldarix::messages_travaux {

QString suffixe_masculin(std::int64_t n) {
    return n == 1 ? QStringLiteral("er") : QStringLiteral(u"ème");
}

QString suffixe_feminin(std::int64_t n) {
    return n == 1 ? QStringLiteral(u"ère") : QStringLiteral(u"ème");
}

} // namespace veldarix::messages_travaux
