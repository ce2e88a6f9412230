#include "ui/shell/ouverture_affichage.hpp"

#include "app/evenements_sans_fenetre.hpp"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace veldarix::shell {
namespace {

char** arguments_processus = nullptr;
QtMessageHandler handler_precedent = nullptr;

// A message of Qt's, kept whole: its context points into Qt's own strings.
struct message_retenu {
    QtMsgType type;
    QByteArray fichier;
    int ligne;
    QByteArray fonction;
    QByteArray categorie;
    QString texte;
};

// Qt's messages while it opens the display, held back until it has opened it. When it cannot, they are
// dropped: its "Could not load the Qt platform plugin "xcb"" would read as a broken installation, where
// the display only refused the connection.
std::vector<message_retenu> messages_retenus;

// Qt reports its failure as a fatal message, and aborts once the handler returns: this one does not return.
void sur_message(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type != QtFatalMsg) {
        messages_retenus.push_back(
            {type, contexte.file, contexte.line, contexte.function, contexte.category, texte});
        return;
    }
    app::ecrit_erreur_standard(QStringLiteral(
        "l'affichage a refusé la connexion des fenêtres\u00A0; Veldarix continue sans affichage."));
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    std::fflush(nullptr);
    ::execv("/proc/self/exe", arguments_processus);
    app::ecrit_erreur_standard(
        QStringLiteral("l'affichage a refusé la connexion des fenêtres, et Veldarix n'a pas pu être relancé "
                       "sans lui\u00A0: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno))));
    std::_Exit(1);
}

const char* ou_nul(const QByteArray& texte) {
    return texte.isNull() ? nullptr : texte.constData();
}

} // namespace

void arme_relance_sans_affichage(char** argv) {
    arguments_processus = argv;
    handler_precedent = qInstallMessageHandler(sur_message);
}

void desarme_relance_sans_affichage() {
    qInstallMessageHandler(handler_precedent);
    for (const message_retenu& m : messages_retenus) {
        const QMessageLogContext contexte(ou_nul(m.fichier), m.ligne, ou_nul(m.fonction),
                                          ou_nul(m.categorie));
        handler_precedent(m.type, contexte, m.texte);
    }
    messages_retenus.clear();
}

} // namespace veldarix::shell
