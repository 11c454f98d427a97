#include "aide.h"

#include <QtTest>

class TestAide : public QObject {
  Q_OBJECT

private slots:
  void texte() {
    TForm2 fenetre(quintarel::EDITION_22);
    QCOMPARE(fenetre.nombre_lignes(), 66);
  }
};

QTEST_MAIN(TestAide)
#include "test_aide.moc"
