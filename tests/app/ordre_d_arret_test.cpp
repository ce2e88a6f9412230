// The order to quit of another start ("veldarix -q") ends the windowed program whatever the user left
// open, as a logout does: a menu pulled down, a file dialog waiting for a name, under a window manager
// and under none. What was open goes as cancelled and the preferences are written.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <ostream>

namespace {

// What the user leaves open, from the keyboard in the main window, and how a person sees it is open.
// Fichier > Restaurer un état enregistré du logiciel…, from the keyboard in the main window.
const QStringList vers_restaurer = {QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                                    QStringLiteral("Down"), QStringLiteral("Return")};

// What the user leaves open: the file dialog of the restore, or the Fichier menu pulled down.
struct cas_ouvert {
    const char* nom;
    bool dialogue;
};

const cas_ouvert cas_ouverts[] = {
    {"menu_fichier", false},
    {"dialogue_restaurer", true},
};

struct cas_arret {
    gestionnaire g;
    cas_ouvert ouvert;
};

void PrintTo(const cas_arret& c, std::ostream* os) {
    PrintTo(c.g, os);
    *os << ' ' << c.ouvert.nom;
}

std::vector<cas_arret> cas_arrets() {
    std::vector<cas_arret> cas;
    for (const gestionnaire g : tous_les_gestionnaires)
        for (const cas_ouvert& o : cas_ouverts)
            cas.push_back({g, o});
    return cas;
}

class ordre_d_arret : public programme_sur_bureau, public ::testing::WithParamInterface<cas_arret> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }
};

INSTANTIATE_TEST_SUITE_P(Cas, ordre_d_arret, ::testing::ValuesIn(cas_arrets()), veldarix::nom_de_cas{});

TEST_P(ordre_d_arret, le_programme_finit_et_ecrit_ses_preferences) {
    const QString fichier_preferences = preferences() + QStringLiteral("/Veldarix_6.1_0.prefs");
    // A key the program does not know: the preferences written anew leave it out.
    demarre_avec(reglages(4, "0,1,4", "<inconnue>1</inconnue>\n"));
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u) << programme.readAllStandardError().toStdString();
    const xcb_window_t principale = debut.front().client;
    // A quit during the start keeps the preferences as they were read. Once the file dialog of "Transcrire
    // un fichier" has come, the start is over. That dialog cancelled, the user leaves the case's own open.
    ASSERT_NE(ouvre_dialogue_fichier(principale), 0u) << "the start did not end";
    const auto dialogue_vu = [&] {
        const xcb_window_t dialogue = seule_autre(principale);
        return dialogue != 0 && bureau->focus() == dialogue;
    };
    touche(QStringLiteral("Escape"));
    ASSERT_TRUE(attend([&] { return visibles().size() == 1; })) << "the dialog stayed";
    const cas_ouvert& ouvert = GetParam().ouvert;
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(principale)});
    if (ouvert.dialogue) {
        xdotool(QStringList{QStringLiteral("key")} + vers_restaurer);
        ASSERT_TRUE(attend(dialogue_vu)) << "no dialog with the keyboard";
    } else {
        touche(QStringLiteral("alt+f"));
        ASSERT_TRUE(attend([&] { return bureau->popup_ouvert(programme.processId()); })) << "no menu";
    }

    const issue_processus ordre = lance({QStringLiteral("-q")});
    EXPECT_EQ(ordre.code, 0) << ordre.erreurs.toStdString();
    ASSERT_TRUE(programme.waitForFinished(15000)) << "still running with its " << ouvert.nom << " open";
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
    const QByteArray ecrites = lit(fichier_preferences);
    EXPECT_TRUE(ecrites.contains("<main_contenu>4<") && !ecrites.contains("inconnue"))
        << "the preferences were not written: " << ecrites.toStdString();
}

} // namespace
