// The windowed program on a real X display: it starts with its main window and holds the server
// session; a second start hands over to it and quits; the order to quit ends it cleanly and releases
// the session. (What the quit writes depends on whether the splash has ended: the shell's own tests
// cover it.) A state file opened by a second start while the first is still starting is restored once
// that start-up is done, and what it restores stays. A desktop session that ends, by SIGTERM or by the
// display going away, loses nothing of the run: a setting changed at the keyboard is in the
// preferences the next start reads.

#include "apparitions_x11.hpp"
#include "processus_sur_affichage.hpp"

#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>

namespace {

class fenetre : public processus_sur_affichage {
  protected:
    bool instructions_vides() const {
        return QDir(instructions()).entryList(QDir::Files | QDir::Hidden).isEmpty();
    }
    QString fichier_preferences() const { return preferences() + QStringLiteral("/Veldarix_6.1_0.prefs"); }
    // The settings of a previous run: the create-one pane shown first (its output window beside the
    // main window tells that the start-up is over), and the lines of other settings given.
    void ecrit_preferences(const QByteArray& autres_reglages = {}) const {
        ecrit(fichier_preferences(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix>\n"
              "<acceuil_cb_ne_pas_afficher_au_demarrage>True</acceuil_cb_ne_pas_afficher_au_demarrage>\n"
              "<main_contenu>2</main_contenu>\n<onglets_contenu>0,1,2</onglets_contenu>\n" +
                  autres_reglages + "</veldarix>\n");
    }
    // The value the preferences file holds for the key.
    QString valeur_enregistree(const QString& clef) const {
        const QRegularExpression valeur(u'<' + clef + QStringLiteral(">([^<]*)</") + clef + u'>');
        return valeur.match(QString::fromUtf8(lit(fichier_preferences()))).captured(1);
    }

    bool fenetre_visible(const QString& titre) const { return !fenetres_visibles(titre).value(0).isEmpty(); }

    // Starts the program with a site that takes its version check's request and never answers: its
    // start-up waits for the answer.
    void demarre_sous_site_muet(QTcpServer& site, QProcess& programme) {
        ASSERT_TRUE(site.listen(QHostAddress::LocalHost));
        racine_site = QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort());
        demarre_sur_affichage(programme, QStringLiteral(VELDARIX_EXECUTABLE), {});
        ASSERT_TRUE(programme.waitForStarted(5000));
    }
};

TEST_F(fenetre, deuxieme_lancement_confie_au_premier_puis_ordre_de_quitter) {
    QProcess premier;
    demarre_sur_affichage(premier, QStringLiteral(VELDARIX_EXECUTABLE), {});
    ASSERT_TRUE(premier.waitForStarted(5000));
    // The session is taken and the server folder made once the program runs.
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur() + QStringLiteral("/Veldarix.version")); }))
        << premier.readAllStandardError().toStdString();

    // A plain second start hands the order "show yourself" to the first and quits at once.
    const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
    EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();
    EXPECT_TRUE(attend([&] { return instructions_vides(); })) << "the first instance took the order";
    EXPECT_EQ(premier.state(), QProcess::Running);

    // "-q" asks the first to quit: it ends by itself, preferences written, session free again.
    const issue_processus quitter = lance(QStringList{QStringLiteral("-q")});
    EXPECT_EQ(quitter.code, 0) << quitter.erreurs.toStdString();
    ASSERT_TRUE(premier.waitForFinished(20000));
    EXPECT_EQ(premier.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(premier.exitCode(), 0) << premier.readAllStandardError().toStdString();
    // The session is free: a server started now takes it.
    QProcess suivant;
    demarre(suivant, {QStringLiteral("-o")});
    ASSERT_TRUE(suivant.waitForStarted(5000));
    QByteArray erreurs;
    const QDeadlineTimer limite(10000);
    while (!erreurs.contains("démarré") && !limite.hasExpired() && suivant.state() == QProcess::Running) {
        suivant.waitForReadyRead(100);
        erreurs += suivant.readAllStandardError();
    }
    EXPECT_TRUE(erreurs.contains("démarré")) << erreurs.toStdString();
    suivant.terminate();
    EXPECT_TRUE(suivant.waitForFinished(10000));
}

// The start-up waits for the site's answer to its version check in an event loop of its own: a quit
// ordered then ends that wait and the program, which never enters its main loop.
TEST_F(fenetre, ordre_de_quitter_pendant_la_verification_de_version) {
    QTcpServer site_muet;
    QProcess premier;
    ASSERT_NO_FATAL_FAILURE(demarre_sous_site_muet(site_muet, premier));
    ASSERT_TRUE(site_muet.waitForNewConnection(20000)) << premier.readAllStandardError().toStdString();

    const issue_processus quitter = lance(QStringList{QStringLiteral("-q")});
    EXPECT_EQ(quitter.code, 0) << quitter.erreurs.toStdString();
    ASSERT_TRUE(premier.waitForFinished(20000)) << "the program stayed in its main loop";
    EXPECT_EQ(premier.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(premier.exitCode(), 0) << premier.readAllStandardError().toStdString();
}

// A state file opened by a second start while the first is still starting (here held by a site that
// never answers its version check): the order waits for the end of the start-up, so the question comes
// over the first content, and what the state restores, its datum and its symbology, outlives the
// start-up's own preferences.
TEST_F(fenetre, etat_confie_pendant_le_lancement_restaure_apres_lui) {
    // The state: the preferences of a run with its own datum and symbology, written by its quit (the
    // start-up measuring switch ends the run once its main window is idle).
    const QString etat = racine.filePath(QStringLiteral("etat.veldarix"));
    ecrit_preferences("<unique_tf_entree_mono>111</unique_tf_entree_mono>\n"
                      "<main_numero_codage>5</main_numero_codage>\n");
    variables_en_plus.insert(QStringLiteral("VELDARIX_MESURE_DEMARRAGE"),
                             racine.filePath(QStringLiteral("mesure")));
    const issue_processus memorise = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
    ASSERT_EQ(memorise.code, 0) << memorise.erreurs.toStdString();
    variables_en_plus.remove(QStringLiteral("VELDARIX_MESURE_DEMARRAGE"));
    ASSERT_TRUE(QFile::rename(fichier_preferences(), etat));
    // The next run's session shows by the server folder it makes.
    ASSERT_TRUE(QDir(serveur()).removeRecursively());

    // This run's own preferences: another datum, the first symbology.
    ecrit_preferences("<unique_tf_entree_mono>222</unique_tf_entree_mono>\n");
    QTcpServer site_muet;
    QProcess premier;
    ASSERT_NO_FATAL_FAILURE(demarre_sous_site_muet(site_muet, premier));
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur() + QStringLiteral("/Veldarix.version")); }))
        << premier.readAllStandardError().toStdString();
    const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {etat});
    EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();

    // Each question or message: the alert above the main window, answered by Return ("OK").
    QByteArray alerte;
    const auto alerte_visible = [&] {
        const QList<QByteArray> fenetres = fenetres_visibles(QStringLiteral("^Veldarix$"));
        alerte = fenetres.size() > 1 ? fenetres.last() : QByteArray();
        return !alerte.isEmpty();
    };
    const auto repond_ok = [&] {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(alerte)});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    };
    ASSERT_TRUE(attend(alerte_visible)) << premier.readAllStandardError().toStdString();
    EXPECT_TRUE(fenetre_visible(QStringLiteral("Information à imprimer"))) << "asked over the splash";
    apparitions_x11 apparitions(affichage, alerte.toUInt());
    repond_ok();
    // Restored, as the alert shown again for its message says.
    ASSERT_TRUE(apparitions.attend(XCB_MAP_NOTIFY));
    repond_ok();
    EXPECT_TRUE(apparitions.attend(XCB_UNMAP_NOTIFY));

    const issue_processus quitter = lance(QStringList{QStringLiteral("-q")});
    EXPECT_EQ(quitter.code, 0) << quitter.erreurs.toStdString();
    ASSERT_TRUE(premier.waitForFinished(20000));
    EXPECT_EQ(premier.exitCode(), 0) << premier.readAllStandardError().toStdString();
    EXPECT_EQ(valeur_enregistree(QStringLiteral("unique_tf_entree_mono")).toStdString(), "111");
    EXPECT_EQ(valeur_enregistree(QStringLiteral("main_numero_codage")).toStdString(), "5");
}

} // namespace

namespace {

class fin_de_session : public fenetre {
  protected:
    // The settings of a previous run: the create-one pane shown first, whose output window beside the
    // main window tells that the start-up is over. Then the user goes to the tab before it with
    // Ctrl+PgUp, as a change of the run to keep: the output window goes away.
    void demarre_et_change_d_onglet(QProcess& programme) {
        ecrit_preferences();
        demarre_sur_affichage(programme, QStringLiteral(VELDARIX_EXECUTABLE), {});
        ASSERT_TRUE(programme.waitForStarted(5000));
        ASSERT_TRUE(attend([&] { return fenetre_visible(QStringLiteral("Information à imprimer")); }))
            << programme.readAllStandardError().toStdString();
        const QByteArray principale = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--name"), QStringLiteral("^Veldarix$")});
        ASSERT_FALSE(principale.isEmpty());
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(principale)});
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Prior")});
        ASSERT_TRUE(attend([&] { return !fenetre_visible(QStringLiteral("Information à imprimer")); }));
    }

    // The tab the preferences file says was shown last.
    QString contenu_enregistre() const { return valeur_enregistree(QStringLiteral("main_contenu")); }
};

TEST_F(fin_de_session, sigterm_quitte_en_gardant_les_reglages) {
    QProcess programme;
    demarre_et_change_d_onglet(programme);
    programme.terminate();
    ASSERT_TRUE(programme.waitForFinished(10000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
    EXPECT_EQ(contenu_enregistre(), QStringLiteral("1"));
    EXPECT_TRUE(instructions_vides());
}

TEST_F(fin_de_session, la_fin_de_l_affichage_quitte_en_gardant_les_reglages) {
    QProcess programme;
    demarre_et_change_d_onglet(programme);
    xvfb.kill();
    ASSERT_TRUE(xvfb.waitForFinished(5000));
    ASSERT_TRUE(programme.waitForFinished(10000));
    const QByteArray erreurs = programme.readAllStandardError();
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit) << erreurs.toStdString();
    EXPECT_EQ(contenu_enregistre(), QStringLiteral("1")) << erreurs.toStdString();
}

} // namespace
