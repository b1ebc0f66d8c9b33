// One workstation of the exchange concurrency test: started by tst_cambio_bordero
// with the test's installation folder in ARVENTIS_HOME, it stages one invoice into
// a trade, or closes a trade, and prints "ok" or the refusal.
//
//   trabalhador_cambio encenar <nTroca> <NR_FATURA>
//   trabalhador_cambio fechar <nTroca>
#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "finance/postings/exchange/cambio_bordero.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;
using namespace arv::lancamentos;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    db::Sessao s;
    s.CUS = 100;
    s.cRSS = 1;
    s.data = QDate(2020, 9, 1);
    const qint64 troca = a.at(2).toLongLong();
    try {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        std::optional<db::Aviso> recusa;
        if (a.at(1) == u"encenar" && a.size() > 3) {
            const cambio::Colunas titulo{{QStringLiteral("vFACE"), QStringLiteral("100.00")},
                                         {QStringLiteral("DT_VCTO"), QStringLiteral("2020-10-05")}};
            recusa = cambio::encenarTitulo(c, troca, {}, a.at(3).toLongLong(), titulo).recusa;
        } else {
            cambio::Fechamento f;
            f.nTroca = troca;
            f.NR_RECEITA = 77;
            f.PSE = 4110;
            f.despesa = cambio::despesaDaOperacao({34701, 4110, 41, 1, texto::Taxa::deInteiro(1), s.data, troca});
            f.operacao = {{QStringLiteral("CRS"), 41}};
            recusa = cambio::fecharOperacao(c, f, s).recusa;
        }
        std::printf("%s\n", recusa ? qPrintable(recusa->texto) : "ok");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
