#pragma once
// The frame that every accessor shares (internal to the accessors).

#include "foundation/mots_protocole.hpp"

#include <QString>

#include <functional>

namespace veldarix::preferences {

// Export: stores valeur() under the key. Import, key present: removes the key, hands its text to
// applique, and counts it when applique says the value was applied.
void echange(direction_parametres direction, const QString& clef, const std::function<QString()>& valeur,
             const std::function<bool(const QString& texte)>& applique);

} // namespace veldarix::preferences
