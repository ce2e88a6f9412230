// Another program on the display, for the clipboard tests of the column pane:
//   offre CELL...  takes the clipboard with one column as a spreadsheet (LibreOffice Calc) copies it: the
//                  cells as tab-separated text, one per line, a line end after the last; a cell holding a
//                  line end, a tab or a quote between quotes, its quotes doubled; beside it the same cells
//                  as an HTML table. Prints "pris" and keeps the clipboard until another program takes it.
//   lit            prints every MIME type the clipboard offers with its data in base 64, one
//                  "type data" line each.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

QString cellule_tsv(QString cellule) {
    if (!cellule.contains(u'\n') && !cellule.contains(u'\t') && !cellule.contains(u'"'))
        return cellule;
    return u'"' + cellule.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QClipboard* presse_papier = QGuiApplication::clipboard();
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("lit")) {
        QTextStream sortie(stdout);
        const QMimeData* donnees = presse_papier->mimeData(QClipboard::Clipboard);
        if (donnees == nullptr)
            return 1;
        for (const QString& type : donnees->formats())
            sortie << type << ' ' << donnees->data(type).toBase64() << '\n';
        return 0;
    }
    if (arguments.value(0) != QLatin1String("offre"))
        return 2;
    QString texte;
    QString html = QStringLiteral("<table>");
    for (const QString& cellule : arguments.mid(1)) {
        texte += cellule_tsv(cellule) + u'\n';
        html += QStringLiteral("<tr><td>") + cellule.toHtmlEscaped() + QStringLiteral("</td></tr>");
    }
    auto* donnees = new QMimeData;
    donnees->setText(texte);
    donnees->setHtml(html + QStringLiteral("</table>"));
    presse_papier->setMimeData(donnees, QClipboard::Clipboard);
    QObject::connect(presse_papier, &QClipboard::dataChanged, &application, &QCoreApplication::quit);
    QTimer::singleShot(120'000, &application, &QCoreApplication::quit);
    std::puts("pris");
    std::fflush(stdout);
    return application.exec();
}
