// One workstation of the outside-repair concurrency test: started by
// tst_ctrlepf_despesa_dados with the test's installation folder in ARVENTIS_HOME,
// it bills controls 101 and 102 of the test's repairer, or reverses a payable.
// Exit 0 when it posted (reversed), 3 when told a control was billed already
// (the payable cannot be reversed), 1 on error.
//
//   estacao_ctrlepf <id>
//   estacao_ctrlepf estornar <payable> <id>
#include "purchasing/ctrlepf/ctrlepf_despesa_dados.h"
#include "purchasing/ctrlepf/ctrlepf_estorno_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;
using namespace arv::compras;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    db::Sessao s;
    s.CUS = 100 + a.at(1).toInt();
    s.cRSS = 1;
    s.data = QDate(2024, 5, 20);
    try {
        if (a.at(1) == u"estornar") {
            if (a.size() < 3)
                return 2;
            const EstornoCtrlepf r = ESTORNAR_LANCAMENTO_DESPESA_CTRLEPF(a.at(2).toInt());
            return r.estornado ? 0 : r.aviso ? 3 : 1;
        }
        const std::optional<ConfiguracaoFiscal> cfg = lerConfiguracaoFiscal(1);
        if (!cfg)
            return 1;
        FaturaCtrlepf f;
        f.PSE = 7501;
        f.fornecedor = 7501;
        f.controles = {101, 102};
        f.impostos = calcularImpostosServico(texto::Dinheiro::deReais(1000), cfg->aliquotas, false, false);
        f.nrNfse = a.at(1);
        f.dtNfse = QDate(2024, 5, 15);
        f.descricao = QStringLiteral("SERVIÇO");
        f.OPFI = 3;
        f.TPAR = 2;
        f.vencimento = QDate(2024, 6, 20);
        const FaturaConcluida r = concluirFaturaCtrlepf(f, s);
        if (r.gravada)
            return 0;
        if (r.aviso && r.aviso->texto.contains(QStringLiteral("JA FOI FATURADO - PESQUISE NOVAMENTE")))
            return 3;
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
