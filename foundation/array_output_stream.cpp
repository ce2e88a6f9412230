#include "foundation/array_output_stream.hpp"

#include <array>

namespace veldarix {
namespace {

using namespace veldarix::ArrayPartageStream;

constexpr std::size_t taille_tampon = 1 << 16;
constexpr char16_t guillemet = u'"';

struct encodage_ecrit {
    const char16_t* nom;
    codage::encodage encodage;
    std::string_view marque;
};
constexpr std::array<encodage_ecrit, 6> encodages_ecrits = {{
    {u"Mac Roman", codage::encodage::mac_roman, ""},
    {u"Windows Latin 1", codage::encodage::windows_latin_1, ""},
    {u"Unicode UTF-8", codage::encodage::utf8, ""},
    {u"Unicode UTF-8 avec entête", codage::encodage::utf8, "\xEF\xBB\xBF"},
    {u"Unicode UTF-16", codage::encodage::utf16_le, "\xFF\xFE"},
    {u"Unicode UTF-16 sans entête", codage::encodage::utf16_le, ""},
}};

const QString texte_guillemets_necessaires = QStringLiteral(u"Erreur : guillemets nécessaires");

bool est_fin_de_ligne(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
}

} // namespace

ArrayOutputStream::ArrayOutputStream(const QString& fichier, const QString& nom_encodage,
                                     std::int64_t delimiteur, const QString& fin_ligne,
                                     protection_guillemets protection)
    : delimiteur_valeur_(delimiteur), delimiteur_chaine_(QString(QChar(static_cast<char16_t>(delimiteur)))),
      fin_ligne_(fin_ligne), demande_operateur_protection_(protection) {
    std::string_view marque;
    for (const auto& connu : encodages_ecrits) {
        if (nom_encodage.compare(QStringView(connu.nom), Qt::CaseInsensitive) == 0) {
            encodage_ = connu.encodage;
            marque = connu.marque;
            break;
        }
    }
    for (const std::int64_t code :
         {std::int64_t{guillemet}, std::int64_t{u'\n'}, std::int64_t{u'\r'}, delimiteur}) {
        if (code >= 0 && code < 0x80) {
            ascii_a_entourer_[static_cast<std::size_t>(code)] = true;
        }
    }
    codage::ajoute_encode(octets_delimiteur_, delimiteur_chaine_, encodage_);
    codage::ajoute_encode(octets_fin_ligne_, fin_ligne_, encodage_);
    codage::ajoute_encode(octets_guillemet_, QStringView(u"\""), encodage_);
    tampon_.reserve(taille_tampon * 2);
    tos_ = std::make_unique<fichier_remplacant>(fichier);
    if (!tos_->ouvert() || !tos_->ecrit(marque)) {
        tos_.reset();
        erreur_ = true;
    }
}

bool ArrayOutputStream::quotes_necessaires(QStringView texte) const {
    for (const QChar c : texte) {
        if (c.unicode() == delimiteur_valeur_ || est_fin_de_ligne(c.unicode())) {
            return true;
        }
    }
    return false;
}

ArrayOutputStream::forme ArrayOutputStream::forme_du_champ(QStringView champ, type_mot type) const {
    const auto mode = demande_operateur_protection_;
    if (mode == toujours) {
        return forme::entouree; // every field, its quotes doubled, so the file stays valid
    }
    switch (type) {
    case mot_vierge:
    case mot_simple:
        return forme::telle_quelle;
    case mot_entoure:
        return mode == idem_fichier_a_transcrire ? forme::entouree : forme::telle_quelle;
    case mot_simple_a_proteger:
    case mot_entoure_a_proteger:
        return mode == jamais ? forme::erreur : forme::entouree;
    default: // computed fields, and any type unknown here: the content decides
        if (mode == jamais) {
            return quotes_necessaires(champ) ? forme::erreur : forme::telle_quelle;
        }
        for (const QChar c : champ) {
            const char16_t u = c.unicode();
            if (u < 0x80 ? ascii_a_entourer_[u] : (u == delimiteur_valeur_ || est_fin_de_ligne(u))) {
                return forme::entouree;
            }
        }
        return forme::telle_quelle;
    }
}

// Appends the field to the buffer, enclosed in quotes with its own quotes doubled when asked.
void ArrayOutputStream::ajoute_champ(QStringView champ, forme f) {
    if (f == forme::erreur) {
        codage::ajoute_encode(tampon_, texte_guillemets_necessaires, encodage_);
        return;
    }
    if (f == forme::telle_quelle) {
        codage::ajoute_encode(tampon_, champ, encodage_);
        return;
    }
    tampon_ += octets_guillemet_;
    for (qsizetype debut = 0;;) {
        const qsizetype q = champ.indexOf(guillemet, debut);
        codage::ajoute_encode(tampon_, champ.sliced(debut, (q < 0 ? champ.size() : q) - debut), encodage_);
        if (q < 0) {
            break;
        }
        tampon_ += octets_guillemet_;
        tampon_ += octets_guillemet_;
        debut = q + 1;
    }
    tampon_ += octets_guillemet_;
}

std::int64_t ArrayOutputStream::WriteArray(const QStringList& champs, const std::vector<type_mot>& types) {
    if (ecriture_commencee_) {
        tampon_ += octets_fin_ligne_;
    } else {
        ecriture_commencee_ = true;
    }
    if (!tos_ || types.size() < static_cast<std::size_t>(champs.size())) {
        erreur_ = true;
        return 0;
    }
    std::int64_t premier_refuse = 0;
    for (qsizetype i = 0; i < champs.size(); ++i) {
        if (i > 0) {
            tampon_ += octets_delimiteur_;
        }
        const forme f = forme_du_champ(champs[i], types[static_cast<std::size_t>(i)]);
        if (f == forme::erreur && premier_refuse == 0) {
            premier_refuse = i + 1;
        }
        ajoute_champ(champs[i], f);
    }
    if (champs.isEmpty() && demande_operateur_protection_ == toujours) {
        ajoute_champ(QStringView(), forme::entouree);
    }
    ecrit_tampon_si_plein();
    return premier_refuse;
}

void ArrayOutputStream::WriteFinLigne() {
    if (!tos_) {
        erreur_ = true;
        return;
    }
    if (ecriture_commencee_) {
        tampon_ += octets_fin_ligne_;
        ecrit_tampon_si_plein();
    } else {
        ecriture_commencee_ = true;
    }
}

void ArrayOutputStream::ecrit_tampon_si_plein() {
    if (tampon_.size() >= taille_tampon) {
        if (!tos_->ecrit(tampon_)) {
            erreur_ = true;
        }
        tampon_.clear();
    }
}

void ArrayOutputStream::Close(mode_t permissions) {
    if (!tos_) {
        erreur_ = true;
        return;
    }
    // A file that failed on the way does not replace an earlier one.
    if (erreur_ || !tos_->ecrit(tampon_) || !tos_->met_en_place(permissions)) {
        erreur_ = true;
    }
    tampon_.clear();
    tos_.reset();
}

} // namespace veldarix
