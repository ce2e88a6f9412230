/*
 * Reads and replaces the system clipboard through Qt. The readers all go through donnees and treat
 * a null result as absent content, while type_marqueur gives them one shared MIME type for
 * recognising the pane's own export.
 */
#include "ui/column/presse_papier_colonne.hpp"

#include "foundation/saveurs_presse_papier.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace veldarix::colonne {
namespace {

// The clipboard keeps ownership of the returned object, so callers use it at once and never store
// or delete it.
const QMimeData* donnees() {
    const QClipboard* presse_papier = QGuiApplication::clipboard();
    return presse_papier != nullptr ? presse_papier->mimeData(QClipboard::Clipboard) : nullptr;
}

QString type_marqueur() {
    return QString::fromLatin1(presse_papier::description(presse_papier::saveur::marqueur).type_mime);
}

} // namespace

enum_contenu_presse_papier contenu_presse_papier() {
    const QMimeData* d = donnees();
    if (d == nullptr)
        return enum_contenu_presse_papier::sans_texte;
    // Tested before the text, because content holding both the marker and text must count as an
    // export.
    if (d->hasFormat(type_marqueur()))
        return enum_contenu_presse_papier::export_veldarix;
    return d->hasText() ? enum_contenu_presse_papier::texte : enum_contenu_presse_papier::sans_texte;
}

std::optional<QString> texte_presse_papier() {
    const QMimeData* d = donnees();
    if (d == nullptr || !d->hasText())
        return std::nullopt;
    return d->text();
}

std::optional<QString> format_du_marqueur() {
    const QMimeData* d = donnees();
    if (d == nullptr || !d->hasFormat(type_marqueur()))
        return std::nullopt;
    return QString::fromUtf8(d->data(type_marqueur()));
}

void ecrit_presse_papier(const contenu_export& contenu) {
    // All flavours go into one object, since each setMimeData call replaces the previous content;
    // the clipboard then owns it, hence no delete.
    auto* nouveau = new QMimeData;
    for (const saveur_exportee& s : contenu)
        nouveau->setData(s.type_mime, s.donnees);
    QGuiApplication::clipboard()->setMimeData(nouveau, QClipboard::Clipboard);
}

void ecrit_texte_presse_papier(const QString& texte) {
    QGuiApplication::clipboard()->setText(texte, QClipboard::Clipboard);
}

} // namespace veldarix::colonne
