// Qt's own texts speak French in the program's application object, like every window of the program:
// the save dialog's labels and buttons, and the context menu of a text field.

#include "captures.hpp"
#include "foundation/widgets/dialogues_fichiers.hpp"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace veldarix;

// A text as shown, without its mnemonic marks and shortcut.
QString sans_marques(QString texte) {
    return texte.section(u'\t', 0, 0).remove(u'&');
}

TEST(traductions_qt, dialogue_d_enregistrement) {
    QTemporaryDir dossier;
    // The dialog keeps its last folder in Qt's own settings: here, not in the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    bibliotheque::interface_dialogues documents;
    documents.dossier_documents = [&dossier] { return dossier.path(); };
    bibliotheque::definit_interface_dialogues(documents);
    bibliotheque::dossiers() = {};

    QStringList etiquettes;
    QStringList boutons;
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        for (const char* nom : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            const auto* etiquette = dialogue->findChild<QLabel*>(QString::fromLatin1(nom));
            etiquettes << (etiquette != nullptr ? sans_marques(etiquette->text()) : QString());
        }
        for (const QAbstractButton* bouton : dialogue->findChild<QDialogButtonBox*>()->buttons()) {
            boutons << sans_marques(bouton->text());
        }
        EXPECT_TRUE(test::enregistre(*dialogue, QStringLiteral("dialogue_enregistrement")));
        dialogue->reject();
    });
    bibliotheque::get_save_fichier(
        nullptr, bibliotheque::type_fichier{QStringLiteral("Veldarix"), QStringLiteral(".veldarix")},
        QStringLiteral("courant"), QStringLiteral("etat.veldarix"));
    bibliotheque::definit_interface_dialogues({});
    bibliotheque::dossiers() = {};

    EXPECT_EQ(etiquettes.join(u'|'), QStringLiteral("Voir dans :|Nom de fichier :|Fichiers de type :"));
    EXPECT_EQ(boutons.join(u'|'), QStringLiteral("Enregistrer|Annuler"));
}

TEST(traductions_qt, menu_contextuel_d_un_champ) {
    QLineEdit champ(QStringLiteral("texte"));
    const std::unique_ptr<QMenu> menu(champ.createStandardContextMenu());
    QStringList textes;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            textes << sans_marques(action->text());
        }
    }
    EXPECT_TRUE(textes.contains("Copier")) << textes.join(u'|').toStdString();
    EXPECT_TRUE(textes.contains("Coller")) << textes.join(u'|').toStdString();
    EXPECT_FALSE(textes.contains("Copy")) << textes.join(u'|').toStdString();
}

} // namespace
