// One workstation of the stock-movement tests: started by tst_movimento_estoque with
// the test's installation folder in ARVENTIS_HOME, it rebuilds the stock movement of
// a document of the supplier 8660 for its own screen session, and after each rebuild
// reads its rows back: every one must be of the document's receipt, as many as asked.
//
//   trabalhador_movimento <nLOG> <nrDF> <rounds> [<rows> <receipt>]
#include "core/db/conexao.h"
#include "reports/general/movimento_estoque_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;
using namespace arv::relatorios::gerais;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    const qint32 nLOG = a.at(1).toInt();
    FiltroEntradaFiscal f;
    f.parte.idtRS = 4;
    f.parte.crs = 8660;
    f.nrDF = a.at(2).toInt();
    f.ordenar = QStringLiteral("NR FISCAL");
    const int rodadas = a.at(3).toInt();
    const bool conferir = a.size() >= 6;
    try {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        for (int r = 0; r < rodadas; ++r) {
            GRAVAR_RELATORIO_ESTOQUE(c, nLOG, f, QStringLiteral("1"));
            if (!conferir)
                continue;
            const db::Resultado rs = c.consultar(
                QStringLiteral("SELECT RMR FROM RELATORIO_AQVDAMOVE WHERE nLOG = ? ORDER BY ITEM"), {nLOG});
            const std::vector<QStringList> grade = listarMovimentoEstoque(c, nLOG);
            bool certo = rs.linhas() == a.at(4).toInt() && static_cast<int>(grade.size()) == rs.linhas();
            for (const db::Linha &l : rs)
                certo = certo && l.texto(u"RMR") == a.at(5);
            if (!certo) {
                std::printf("%d: round %d read %d rows\n", nLOG, r, rs.linhas());
                return 1;
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%d: %s\n", nLOG, e.what());
        return 1;
    }
    return 0;
}
