// The real program under Qt's GTK platform theme, GTK's Adwaita theme light and then dark, on a screen of
// its own, under openbox and under no window manager: the create-one pane and its output window show the
// same picture under both themes (nothing of the desktop's palette reaches them), and under the dark one
// the captions of the menu bar read against the bar.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"
#include "tests/support/contraste.hpp"

#include <QFileInfo>
#include <QLibraryInfo>

namespace {

const QString datum = QStringLiteral("400638133393");

class palette_du_bureau : public sous_chaque_gestionnaire<programme_sur_bureau> {
  protected:
    struct vues {
        QImage principale;
        QImage sortie;
    };

    void SetUp() override {
        const QString theme =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so");
        ASSERT_TRUE(QFileInfo::exists(theme))
            << "Qt's GTK platform theme is missing: its package, qt6-gtk-platformtheme, is in deps.txt "
               "(./test.sh installs it)";
        programme_sur_bureau::SetUp();
    }

    // A window's client area once it shows the same picture twice in a row (drawn, and settled).
    QImage image_posee(xcb_window_t fenetre) const {
        QImage avant;
        QImage image;
        attend([&] {
            avant = image;
            const QRect zone = rect_client(fenetre);
            image = zone.isEmpty() ? QImage() : bureau->ecran().copy(zone);
            return !image.isNull() && image == avant;
        });
        return image;
    }

    // The program started under that GTK theme on the create-one pane with a datum, pictured, then stopped.
    vues sous_le_theme(const char* theme) {
        variables_en_plus.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
        variables_en_plus.insert(QStringLiteral("GTK_THEME"), QString::fromLatin1(theme));
        demarre_avec(
            reglages(2, "0,1,2", "<unique_tf_entree_mono>" + datum.toUtf8() + "</unique_tf_entree_mono>\n"));
        vues v;
        // The main window and the output window beside it.
        for (const bureau_x11::fenetre& f : attend_fenetres(2))
            (f.titre == QStringLiteral("Veldarix") ? v.principale : v.sortie) = image_posee(f.client);
        photographie("palette", theme);
        programme.terminate();
        EXPECT_TRUE(programme.waitForFinished(20000));
        return v;
    }

    // The pixels where two pictures of the same size differ.
    static int differences(const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return a.width() * a.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return n;
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, palette_du_bureau, ::testing::ValuesIn(tous_les_gestionnaires),
                         veldarix::nom_de_cas{});

TEST_P(palette_du_bureau, un_theme_sombre_ne_change_rien_aux_fenetres) {
    const vues claires = sous_le_theme("Adwaita");
    const vues sombres = sous_le_theme("Adwaita:dark");
    ASSERT_FALSE(claires.principale.isNull());
    ASSERT_FALSE(sombres.principale.isNull());
    ASSERT_FALSE(claires.sortie.isNull());
    ASSERT_FALSE(sombres.sortie.isNull());
    // The field's text cursor blinks: its pixels alone may differ (a line of 2 x 20 at most).
    constexpr int curseur = 40;
    EXPECT_LE(differences(claires.principale, sombres.principale), curseur) << "main window";
    EXPECT_LE(differences(claires.sortie, sombres.sortie), curseur) << "output window";
    // The menu bar: the band at the top of the main window, under the dark theme.
    const veldarix::test::lecture_contraste barre =
        veldarix::test::lit_contraste(sombres.principale, QRect(0, 0, sombres.principale.width() / 2, 20));
    EXPECT_GE(barre.rapport, 4.5) << "menu captions " << barre.encre.name().toStdString() << " on "
                                  << barre.fond.name().toStdString();
}

} // namespace
