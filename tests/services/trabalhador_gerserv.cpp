// One workstation for the task manager's concurrency tests: started by
// tst_sis_frmgerserv with the test's installation folder in ARVENTIS_HOME.
//
//   trabalhador_gerserv tarefa <id> <quantas>      saves tasks, prints "<number>:<text> " for each
//   trabalhador_gerserv impressao <id> <vezes>     stages 10 + <id> rows that many times
#include "services/tasks/gerserv_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    const QString modo = a.at(1);
    const QString id = a.at(2);
    const int vezes = a.at(3).toInt();
    for (int i = 0; i < vezes; ++i) {
        if (modo == u"tarefa") {
            servicos::NovaTarefa t;
            t.STATUS = QStringLiteral("NORMAL");
            t.NOME_REDATOR = QStringLiteral("ESTACAO%1").arg(id);
            t.DT_EM = QDate(2024, 3, 15);
            t.CF = 7;
            t.TP_SERV = QStringLiteral("INTERNO");
            t.CODIGO_TAREFA = 901;
            t.TEXTO = QStringLiteral("ESTACAO%1-TAREFA%2").arg(id).arg(i);
            t.NOME_USUARIO = QStringLiteral("ANA TAREFA");
            const qint32 n = servicos::GRAVAR_GERSERV(t);
            std::printf("%d:%s ", n, qPrintable(t.TEXTO));
        } else if (modo == u"impressao") {
            std::vector<servicos::LinhaImpressao> linhas(static_cast<size_t>(10 + id.toInt()));
            for (size_t k = 0; k < linhas.size(); ++k) {
                linhas[k].NR_MSG = static_cast<qint32>(k + 1);
                linhas[k].NOME_EMITENTE = QStringLiteral("ESTACAO%1").arg(id);
            }
            servicos::GRAVAR_IMPRGERSERV(linhas);
        } else {
            return 2;
        }
    }
    std::fflush(stdout);
    return 0;
}
