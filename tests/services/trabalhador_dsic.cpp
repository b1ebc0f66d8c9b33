// One workstation for the development-protocol screen's concurrency test:
// started by tst_sis_frmdsic with the test's installation folder in
// ARVENTIS_HOME, it makes a CES protocol for every second error from the first
// number to the last, each titled with its error's tag.
//
//   trabalhador_dsic <primeiro> <ultimo>
#include "services/dsic/dsic_dados.h"

#include <QCoreApplication>
#include <QStringList>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    const int ultimo = a.at(2).toInt();
    for (int n = a.at(1).toInt(); n <= ultimo; n += 2) {
        servicos::dsic::NovoProtocolo p;
        p.idt = QStringLiteral("1");
        p.cms = QStringLiteral("3");
        p.titulo = QStringLiteral("S-0999-%1").arg(n);
        p.descricao = QStringLiteral("CORRIGIR");
        p.cus = 901;
        p.data = QDate(2024, 3, 15);
        const servicos::dsic::Criacao c = servicos::dsic::gerarProtocolo(p, QString::number(n));
        if (c.existente)
            return 1;
    }
    return 0;
}
