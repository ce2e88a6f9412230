#include "environnement_polices.hpp"
#include "tests/support/captures.hpp"

#include "fonts/desinstallation_quitter.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/fonts/hote_polices_qt.hpp"
#include "ui/fonts/w_polices.hpp"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QRawFont>
#include <QUrl>

using namespace veldarix::polices_fonctions;

namespace veldarix::essais_polices {

namespace {

QImage dessine(const QFont& police, const QString& texte) {
    QImage image(600, 160, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    peintre.drawText(10, 120, texte);
    return image;
}

} // namespace

// The engine's fake host records; this one also feeds the application's real font database.
class hote_enregistre_qt : public veldarix::hote_polices_qt {
  public:
    void ajoute_police_application(const QString& fichier) override {
        ajoutees << fichier;
        hote_polices_qt::ajoute_police_application(fichier);
    }
    QStringList ajoutees;
};

// Stands in for the file manager: the desktop service hands it the file URLs it is asked to open.
class PolicesApplication : public EnvironnementPolices {
  protected:
    void SetUp() override {
        EnvironnementPolices::SetUp();
        definit_hote(&hote);
    }
    hote_enregistre_qt hote;
};

TEST_F(PolicesApplication, InstalledFontDrawsUnderItsExactFamily) {
    const QString nom = "C39T48N";
    QFont police(nom);
    police.setPixelSize(100);
    police.setKerning(false);
    police.setHintingPreference(QFont::PreferNoHinting);
    police.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferMatch));
    EXPECT_NE(QFontInfo(police).family(), nom) << "not there before the installation";
    const QImage avant = dessine(police, "*123*");

    installe_police(nom, statut_utilisateur, rapport_silencieux());
    ASSERT_EQ(hote.ajoutees, QStringList({utilisateur() + "/" + nom + ".ttf"}));
    ASSERT_EQ(retourne_statut_police(nom), statut_utilisateur);

    QFont installee(police);
    installee.setFamily(nom);
    EXPECT_EQ(QFontInfo(installee).family(), nom);
    const QRawFont brute = QRawFont::fromFont(installee);
    EXPECT_EQ(brute.familyName(), nom) << "the font that draws is the barcode font";
    EXPECT_TRUE(brute.supportsCharacter(QChar('*')));
    const QImage apres = dessine(installee, "*123*");
    EXPECT_NE(apres, avant);
    // Bars: a line through the middle of the drawing crosses dark and light runs.
    int changements = 0;
    for (int x = 1; x < apres.width(); ++x)
        changements += (qGray(apres.pixel(x, 80)) < 128) != (qGray(apres.pixel(x - 1, 80)) < 128);
    EXPECT_GT(changements, 20);
}

TEST_F(PolicesApplication, ProgressWindowShowsTheQuitUninstallation) {
    auto& fenetre = veldarix::w_polices::instance();
    // The private font setup holds barcode fonts only: the window gets an interface font to measure its
    // message with (Debian's fonts-dejavu-core, a dependency of the build).
    for (const char* fichier : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/") +
                                                    QLatin1String(fichier)),
                  0);
    fenetre.setFont(QFont(QStringLiteral("DejaVu Sans")));
    fenetre.quitter().definit_durees(std::chrono::milliseconds(0), std::chrono::milliseconds(5));
    installe_polices({"MsiT24N", "MsiT48N", "MsiT36N"}, statut_utilisateur_veldarix, rapport_silencieux());
    fenetre.desinstalle_tout(false);
    EXPECT_EQ(fenetre.pb_polices()->maximum(), 3);
    EXPECT_EQ(fenetre.pb_polices()->value(), 3);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(fenetre.label_message()->Text,
              QStringLiteral(u"Opération en cours sur polices code-barres\u00a0!\n\n") +
                  desinstallation_quitter::message_quitter());
    EXPECT_EQ(fenetre.size(), QSize(480, 155));
    EXPECT_TRUE(QDir(utilisateur() + "/Veldarix").entryList(QDir::Files).isEmpty());
    // "Merci de patienter !" stays above the bar: the message ends before it, wrapped whole.
    const veldarix::label_centre& message = *fenetre.label_message();
    EXPECT_LT(message.geometry().bottom(), fenetre.pb_polices()->y());
    EXPECT_LE(message.hauteur_bloc() - QFontMetrics(message.police()).ascent(), message.height());
    EXPECT_GE(message.FontSize, 9);
    EXPECT_TRUE(fenetre.grab().save(test::chemin_capture(QStringLiteral("polices_quitter"))));
}

} // namespace veldarix::essais_polices
