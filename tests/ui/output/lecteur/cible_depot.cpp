// Another program that takes drops, as a word processor does: a window at the place given that accepts
// any drag. Once shown it prints its window id on standard output; each move of a drag over it adds a
// line "x y" to <dossier>/survols once it has been answered; a drop writes <dossier>/depot, one
// "type data" line per MIME type the drop offers with its data in base 64, plus "texte" (the drop as an
// editor pastes it as text), and shows what it got. It runs until it is killed.
// Usage: cible_depot DOSSIER X Y
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>

namespace {

class cible : public QLabel {
  public:
    explicit cible(const QString& dossier) : dossier_(dossier) {
        setAcceptDrops(true);
        setAlignment(Qt::AlignCenter);
        setText(QStringLiteral("Déposer ici"));
        setWindowTitle(QStringLiteral("Cible du dépôt"));
        resize(600, 260);
    }

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }

    void dragMoveEvent(QDragMoveEvent* event) override {
        event->acceptProposedAction();
        // Written once Qt has told the source that the drop is welcome here.
        const QPoint ici = event->position().toPoint();
        QTimer::singleShot(0, this, [this, ici] {
            QFile survols(QDir(dossier_).filePath(QStringLiteral("survols")));
            if (survols.open(QIODevice::Append))
                survols.write(QByteArray::number(ici.x()) + ' ' + QByteArray::number(ici.y()) + '\n');
        });
    }

    void dropEvent(QDropEvent* event) override {
        event->acceptProposedAction();
        const QMimeData* donnees = event->mimeData();
        QByteArray lignes;
        QString vu;
        for (const QString& type : donnees->formats()) {
            const QByteArray octets = donnees->data(type);
            lignes += type.toUtf8() + ' ' + octets.toBase64() + '\n';
            vu += QStringLiteral("%1 : %2 octets\n").arg(type).arg(octets.size());
        }
        lignes += "texte " + donnees->text().toUtf8().toBase64() + '\n';
        setText(vu);
        repaint();
        QSaveFile depot(QDir(dossier_).filePath(QStringLiteral("depot")));
        if (depot.open(QIODevice::WriteOnly)) {
            depot.write(lignes);
            depot.commit();
        }
    }

  private:
    QString dossier_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 4)
        return 2;
    cible fenetre(QString::fromLocal8Bit(argv[1]));
    fenetre.move(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    fenetre.show();
    // Once mapped, the window says who it is.
    QTimer::singleShot(0, &fenetre, [&fenetre] {
        std::printf("%llu\n", static_cast<unsigned long long>(fenetre.winId()));
        std::fflush(stdout);
    });
    return application.exec();
}
