// The floor of the start-up figures: the least a Qt Widgets program does to
// show a window of our size, one label titled like ours. Any key ends it, so
// that it runs the same steps as ours under the measure.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

class Etiquette : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void keyPressEvent(QKeyEvent *) override { QApplication::quit(); }
};

} // namespace

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  Etiquette etiquette(QStringLiteral("Quintarel"));
  etiquette.setWindowTitle(QStringLiteral("Quintarel"));
  etiquette.resize(640, 465);
  etiquette.show();
  return QApplication::exec();
}
