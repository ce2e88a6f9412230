#include "ui/version/verification_version.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/codage_texte.hpp"
#include "foundation/preferences_nombres.hpp"
#include "foundation/site_web.hpp"

#include <QStringList>
#include <cmath>

namespace veldarix::verification_version {

namespace {

// A whole part from 2^53 on is counted only roughly by a double ("99999999999999999999" would be kept as
// 1e+20): no published version is that large.
constexpr double version_trop_grande = 0x1p53;

// The leading number with a point; a text that holds none, or no finite one, or one too large to be a
// version, reads as 0.
double lit_version(const QString& texte) {
    const double valeur = preferences::lit_decimal(texte);
    return std::isfinite(valeur) && std::fabs(valeur) < version_trop_grande ? valeur : 0;
}

} // namespace

double string_to_num_betacompatible(const QString& texte) {
    const double valeur =
        lit_version(bibliotheque::Replace_OK(texte, QStringLiteral(".beta"), QStringLiteral(".00")));
    return bibliotheque::is_that_double_an_integer(valeur) ? valeur + 0.0099 : valeur;
}

QString adresse_verification() {
    return bibliotheque::www_local_heberge() + QStringLiteral("serveur/version.html?cp=") +
           bibliotheque::nom_basique_appli() + QStringLiteral("&plateforme=linux");
}

std::optional<QString> piece_version(const QByteArray& corps) {
    const QString texte =
        codage::decode(std::string_view(corps.constData(), static_cast<std::size_t>(corps.size())),
                       codage::encodage::windows_latin_1);
    const QStringList pieces = texte.split(u' ');
    if (pieces.size() != 3 || pieces[0] != u"version" || pieces[1] != u"=")
        return std::nullopt;
    return pieces[2];
}

bool demande_utile(const etat_version& etat) {
    return etat.version_disponible_numerique == 0;
}

parametres_demande parametres_selon_stade(bool interface_prete) {
    return interface_prete ? parametres_demande{true, 5} : parametres_demande{false, 2};
}

bool annonce(double v, double derniere_observee, double version_executee, bool une_seule_fois) {
    // Compared with the running version as written: a published 6.1 is no newer version.
    if (v <= lit_version(version_en_execution))
        return false;
    if (derniere_observee > 0 && derniere_observee < v)
        return true;
    return v > version_executee && !une_seule_fois;
}

void applique_reponse(etat_version& etat, const QByteArray& corps, bool interface_prete,
                      bool version_en_premier, bool une_seule_fois) {
    if (corps.isEmpty()) {
        if (!interface_prete && version_en_premier)
            etat.version_disponible_numerique = -1;
        return;
    }
    const std::optional<QString> piece = piece_version(corps);
    etat.version_disponible_numerique = piece ? lit_version(*piece) : 0;
    const double v = etat.version_disponible_numerique;
    if (v <= 0) {
        // A page that is no version (a portal, an error page) must not make the next new version go
        // unannounced: the last observed version stays.
        etat.version_disponible_numerique = 0;
        return;
    }
    // The field is one line: a line end after the number is no part of the version shown.
    QString affichee = *piece;
    while (affichee.endsWith(u'\n') || affichee.endsWith(u'\r'))
        affichee.chop(1);
    etat.version_disponible_affichee = affichee;
    if (!interface_prete &&
        annonce(v, etat.derniere_version_disponible_observee, etat.version_executee, une_seule_fois))
        etat.prevenir_version_web = true;
    etat.derniere_version_disponible_observee = v;
}

bool leve_marque_sans_reponse(etat_version& etat) {
    if (etat.version_disponible_numerique != -1)
        return false;
    etat.version_disponible_numerique = 0;
    return true;
}

affichage_version affichage(const etat_version& etat) {
    const double v = etat.version_disponible_numerique;
    affichage_version vue;
    vue.titre = v > etat.version_executee ? QStringLiteral("Nouvelle version disponible !")
                                          : QStringLiteral("Versions du logiciel");
    vue.version_disponible = etat.version_disponible_affichee;
    if (v == 0 || v == -1) {
        vue.message = message_sans_connexion;
        vue.lien_telecharger = true;
        vue.lien_les_avantages = false;
    } else if (v <= etat.version_executee) {
        vue.message = message_a_jour;
        vue.lien_telecharger = false;
        vue.lien_les_avantages = false;
    } else {
        vue.message = message_mise_a_jour;
        vue.lien_telecharger = true;
        vue.lien_les_avantages = true;
    }
    return vue;
}

} // namespace veldarix::verification_version
