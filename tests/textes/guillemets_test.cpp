// A name between guillemets reads as one thing: every text of the program that names a menu, a tab, a
// window, a pane or a control between guillemets keeps that name whole, with no-break spaces inside
// its guillemets, so that a wrapped text never cuts it. The quotes that name nothing the user clicks (a
// file suffix, a folder of another system, a command, a key, a word of the trade) stand as they were
// written and are listed below; any other quote with an ordinary space inside fails, with its text.
// The texts are the literals of the sources, and the texts that put a name between guillemets as the
// program runs: a pane's stand-in names its pane.

#include "litteraux_sources.hpp"

#include "ui/shell/contenus.hpp"
#include "ui/shell/page_provisoire.hpp"

#include <gtest/gtest.h>

#include <set>

namespace veldarix::essais_textes {
namespace {

// The quotes that name no menu nor control, as the table of the messages writes them ("⍽" is a
// no-break space).
const char* const citations_libres[] = {
    // file suffixes and a folder of another system
    "« .path_xx »",
    "« .veldarix⍽»",
    "« Application Data⍽»",
    // command lines
    "«⍽veldarix -q⍽»",
    "«⍽ulimit -n⍽»",
    // a key of the keyboard, a sign, characters
    "« majuscule⍽»",
    "«⍽moins »",
    "« retour-chariots⍽»",
    // words of the trade: a measure, numbers and labels, the server's modes and folders
    "« largeur X »",
    "«⍽largeur X⍽»",
    "«⍽Ean 14⍽»",
    "«⍽Pharma Zentral Nummer⍽»",
    "«⍽Sécurité Sociale⍽»",
    "«⍽police courante⍽»",
    "« chaud »",
    "«⍽hot folder⍽»",
    "«⍽exécution instantanée⍽»",
    "«⍽exécution permanente⍽»",
    "«⍽serveur seul⍽»",
    "«⍽toutes fonctions⍽»",
};

// Each quote of a text, guillemets included, when both stand in that text.
std::vector<std::string> citations(const std::string& texte) {
    constexpr std::string_view ouvrant = "«";
    constexpr std::string_view fermant = "»";
    std::vector<std::string> resultat;
    for (size_t debut = texte.find(ouvrant); debut != std::string::npos;
         debut = texte.find(ouvrant, debut + ouvrant.size())) {
        const size_t fin = texte.find(fermant, debut + ouvrant.size());
        if (fin == std::string::npos)
            break;
        const std::string citation = texte.substr(debut, fin + fermant.size() - debut);
        if (citation.find(ouvrant, ouvrant.size()) == std::string::npos)
            resultat.push_back(citation);
    }
    return resultat;
}

// The quotes of those texts that a line end can cut, each with its text, one a line; the quotes seen
// go into vues.
std::string citations_coupees(const std::vector<std::string>& textes, std::set<std::string>& vues) {
    const std::set<std::string> libres(std::begin(citations_libres), std::end(citations_libres));
    std::string coupees;
    for (const std::string& texte : textes)
        for (const std::string& citation : citations(texte)) {
            const std::string lisible = visible(citation);
            vues.insert(lisible);
            if (citation.find(' ') != std::string::npos && !libres.count(lisible))
                coupees += "    " + lisible + "   in \"" + visible(texte).substr(0, 120) + "\"\n";
        }
    return coupees;
}

TEST(Guillemets, EachNameOfAMenuOrAControlStaysWhole) {
    const auto textes = textes_des_dossiers(
        VELDARIX_SOURCES, {"transcription", "instantane", "foundation", "server", "app", "fonts", "ui"});
    std::set<std::string> vues;
    const std::string coupees = citations_coupees(textes, vues);
    if (!coupees.empty())
        ADD_FAILURE() << "Names between guillemets that a line end can cut:\n" << coupees;
    for (const char* libre : citations_libres)
        EXPECT_TRUE(vues.count(libre)) << "no longer in the program's texts: " << libre;
}

TEST(Guillemets, ANameQuotedAsTheProgramRunsStaysWhole) {
    std::vector<std::string> textes;
    for (const shell::description_contenu& d : shell::contenus())
        textes.push_back(shell::message_provisoire(d.numero).toStdString());
    std::set<std::string> vues;
    const std::string coupees = citations_coupees(textes, vues);
    EXPECT_EQ(vues.size(), textes.size()) << "one name in each";
    if (!coupees.empty())
        ADD_FAILURE() << "Names between guillemets that a line end can cut:\n" << coupees;
}

} // namespace
} // namespace veldarix::essais_textes
