#include "instantane/execution_sans_qt.hpp"

#include "instantane/arguments_utf8.hpp"
#include "instantane/decoupe_arguments.hpp"
#include "instantane/ecriture_descripteur.hpp"
#include "instantane/reglages_lus.hpp"
#include "instantane/transcription_ligne_commande.hpp"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace veldarix::instantane {
namespace {

// Standard output becomes a pipe whose reader is gone: every write to it fails (SIGPIPE is ignored), so
// that nothing more reaches the reader of what was written before the failure.
void sortie_standard_sans_lecteur() {
    int tube[2];
    if (::pipe2(tube, 0) == 0) {
        ::close(tube[0]);
        if (tube[1] != STDOUT_FILENO) {
            ::dup2(tube[1], STDOUT_FILENO);
            ::close(tube[1]);
        }
    }
}

// The data items, the items of the arguments left, each decoded as it is read: straight to code points
// when it holds no "§" (nothing to replace then), again through UTF-16 otherwise.
class donnees_des_arguments final : public source_donnees {
  public:
    explicit donnees_des_arguments(items_successifs<arguments_processus>& suivantes)
        : suivantes_(suivantes) {}
    bool suivante(std::u32string& points) override {
        std::string_view item;
        if (!suivantes_.suivant(item)) {
            return false;
        }
        // As many code points as bytes: all ASCII, so no "§".
        lit_utf8_points_tel_quel(item, points);
        constexpr std::string_view paragraphe = "\xC2\xA7"; // "§" in UTF-8
        if (points.size() == item.size() || item.find(paragraphe) == std::string_view::npos) {
            return true;
        }
        unites_.clear();
        ajoute_utf8_tel_quel(item, unites_);
        points_donnee(unites_, points);
        return true;
    }

  private:
    items_successifs<arguments_processus>& suivantes_;
    std::u16string unites_;
};

} // namespace

std::optional<int> execute_sans_qt(int argc, char** argv, int& sortie_refusee) {
    // The arguments are cut where they stand, in the process's memory: only the first items are decoded
    // beforehand, each data item as it is transcribed, so that a long command line costs no memory of its
    // own. Malformed UTF-8 anywhere is left to Qt, before anything is written.
    const arguments_processus arguments(argc, argv);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!est_utf8(arguments[i])) {
            return std::nullopt;
        }
    }
    items_successifs<arguments_processus> items(arguments);
    // The form, the encoding, the line end and the parameter; the data items follow them.
    std::array<std::u16string, 4> tete;
    std::array<std::u16string_view, 4> vues_tete;
    std::size_t lus = 0;
    for (std::string_view item; lus < tete.size() && items.suivant(item); ++lus) {
        ajoute_utf8_tel_quel(item, tete[lus]);
        vues_tete[lus] = tete[lus];
    }
    // "-s" first makes the options form (the text starts with "-", and neither "-psn" nor "-p").
    if (lus < 3 || !est_option(vues_tete[0], "-s")) {
        return std::nullopt;
    }
    const auto forme = forme_instantanee_de(std::span(vues_tete).first(lus));
    if (!forme) {
        return std::nullopt;
    }
    const auto reglages = reglages_serveur_acceptes();
    if (!reglages || reglages->afficher_ligne_commande != 0) {
        return std::nullopt;
    }
    donnees_des_arguments donnees(items);
    const auto ecrit_sortie = [&sortie_refusee](std::string_view octets) {
        errno = 0;
        const bool ecrit = ecrit_tout(STDOUT_FILENO, octets);
        if (!ecrit) {
            sortie_refusee = errno;
        }
        return ecrit;
    };
    if (!ecrit_resultats(std::span(vues_tete).first(lus), donnees, *forme, ecrit_sortie)) {
        sortie_standard_sans_lecteur();
        return std::nullopt;
    }
    return 0;
}

} // namespace veldarix::instantane
