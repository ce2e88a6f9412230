#pragma once
// The four stages of the home pane: 0 welcome, 1 notes for users of an older version, 2 self-training
// mode chosen, 3 expert mode chosen. Each gives the title and the message and which controls show;
// another number empties the message and touches nothing else.

#include <QString>

#include <cstdint>
#include <optional>

namespace veldarix::accueil {

struct stade_accueil {
    std::optional<QString> titre; // none: the title stays
    QString message;
    // none: the control stays as it is.
    std::optional<bool> lien_version_5;
    std::optional<bool> boutons_formation_expert;
    std::optional<bool> bt_ok; // shown, and the default button
    std::optional<int> supplement_hauteur_message;
    std::optional<bool> liens_polices; // shown and enabled
};

// The stage n, for the version on show ("6.1").
stade_accueil stade(std::int64_t n, const QString& version);

// The explanation of the pane in the self-training window, also shown by "OK" at stage 2.
QString message_page_accueil();

} // namespace veldarix::accueil
