#pragma once
// How the self-training window shows the step that the current pane has left in it: the message (with
// the navigation hint on the first step of a pane that has further steps), the "En savoir plus" link
// (only for a step that has a page, never on that first step) and which arrows are enabled.

#include <QString>

#include <cstdint>
#include <optional>

namespace veldarix::accueil {

// The arrow states that the pane leaves: 0 no steps beyond the page message, 1 first step, 2 a step
// between, 3 last step.
struct affichage_etape {
    QString texte;
    bool lien_visible = false;
    // none: another arrow state leaves the arrows as they are.
    std::optional<bool> moins_actif;
    std::optional<bool> plus_actif;
};

affichage_etape affichage(const QString& message, const QString& url_savoir_plus, std::int64_t fleches);

inline const QString indication_navigation = QStringLiteral("Naviguez avec les flèches ci-dessous\u00A0!");

} // namespace veldarix::accueil
