/*
 * Turns one closed job into rows of FIN_RECEITA_RELFAT. The entry function opens the error-tag
 * step and hands over to gravarRegistros, which does the database work on a single connection
 * inside one transaction. The service row is written on every closing, with codes chosen by
 * codigoServico; the sale row follows only for an order with a non-zero sale value. Each row draws
 * its own number, and the numbers go back to the caller in writing order.
 */
#include "finance/postings/account_settlement/relfat_fechamento.h"

#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/chaves.h"

namespace arv::lancamentos::acerto {

namespace {

// The settlement screen's form and the writer's number in its error tags.
constexpr qint32 kFormAcerto = 40;
constexpr int kProcRelfat = 79;

db::Valor dinheiro(const texto::Dinheiro &d)
{
    return d.paraBanco();
}

// An absent code reaches the table as NULL, so it stays distinct from a real code 0.
db::Valor opcional(const std::optional<qint32> &v)
{
    return v ? db::Valor(*v) : db::Valor::nulo();
}

// The service row's revenue code and billing kind, by the closing.
std::pair<std::optional<qint32>, QString> codigoServico(const FechamentoServico &f)
{
    // In ConcluirOs only kind "2" gives 8; every other kind, an empty one included, gives 7. In
    // ConcluirOsDif only "16" gives 13, and any other kind leaves CR NULL while IDFAT is still
    // "SDR".
    switch (f.modo) {
    case ModoFechamento::ConcluirOs: return {f.tipoOs == u"2" ? 8 : 7, QStringLiteral("SN")};
    case ModoFechamento::ConcluirOsDif:
        return {f.tipoOs == u"16" ? std::optional<qint32>(13) : std::nullopt, QStringLiteral("SDR")};
    case ModoFechamento::ConcluirChamado: return {9, QStringLiteral("SCH")};
    }
    return {std::nullopt, QString()};
}

std::vector<qint32> gravarRegistros(const FechamentoServico &f, const db::Sessao &sessao)
{
    const QString data = sessao.data.toString(QStringLiteral("yyyy-MM-dd"));
    // Only the exact text "EMPRESA" bills a company; any other species falls to "CLIENTE".
    // ESPECIE_RS still receives the species unchanged.
    const QString tipoRs = f.especie == u"EMPRESA" ? QStringLiteral("EMPRESA") : QStringLiteral("CLIENTE");
    const db::Valor cfmp = f.CFMPadrao ? db::Valor(f.CFMPadrao->paraBanco()) : db::Valor::nulo();
    // The amount decides, not the sale number: an order with a sale number but a value of zero
    // gets the service row alone, and VENDA is left untouched.
    const bool comVenda = f.modo == ModoFechamento::ConcluirOs && f.valorVenda != texto::Dinheiro();
    return db::emTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
        std::vector<qint32> numeros;
        // The two shared strings pair by position: ten placeholders, NR_FAT to CFMP, then five 'E'
        // for the SIT_ columns. Both end in a comma because each row appends its own columns, so a
        // column added to one needs its value at the same place in the other.
        const auto comuns = QStringLiteral("NR_FAT, DT_EM, RAZAO_SOCIAL, TIPO_RS, ESPECIE_RS, CRS, MOEDA_ORIGINAL, "
                                           "CFMO, MOEDA_PADRAO, CFMP, SIT_FATURA, SIT_TITULO, SIT_EMB, SIT_QUALITE, "
                                           "SIT_REG, ");
        const auto valoresComuns = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E', 'E', 'E', 'E', 'E', ");

        // The service row.
        const qint32 servico = db::GERAR_NUMERO(c, QStringLiteral("PREFATURA"));
        const auto [cr, idfat] = codigoServico(f);
        const bool chamado = f.modo == ModoFechamento::ConcluirChamado;
        // Values bind by position. The standard currency and its rate fill both currency pairs, so
        // the revenue goes unconverted into vRECEITAMO and vRECEITA. The job number lands in NR_OS
        // or NR_CHDO, and in NR_CTRLE either way: call 512 gives NR_OS NULL, NR_CHDO 512, NR_CTRLE
        // 512.
        c.executar(QStringLiteral("INSERT INTO FIN_RECEITA_RELFAT (") + comuns
                       + QStringLiteral("CAR, CCC, CR, IDFAT, vSERV, vVDA, C_PROD, SIT_OS, NR_OS, NR_CHDO, NR_CTRLE, "
                                        "vRECEITAMO, vRECEITA, TIPO_FATURAMENTO, vLIQUIDO, vAQUISICAO, vMTER) VALUES (")
                       + valoresComuns
                       + QStringLiteral("2, 2, ?, ?, ?, 0, ?, 'P', ?, ?, ?, ?, ?, 'SERVIÇO', ?, 0, ?)"),
                   {servico, data, f.razaoSocial, tipoRs, f.especie, f.CRS, f.moedaPadrao, cfmp, f.moedaPadrao, cfmp,
                    opcional(cr), idfat, dinheiro(f.valorServico), opcional(f.C_PROD),
                    chamado ? db::Valor::nulo() : db::Valor(f.numero),
                    chamado ? db::Valor(f.numero) : db::Valor::nulo(),
                    f.numero, dinheiro(f.receita), dinheiro(f.receita), dinheiro(f.liquido), dinheiro(f.vMTER)});
        numeros.push_back(servico);
        if (!comVenda)
            return numeros;

        // The sale row: the sale takes its number; its items give the net and purchase sums.
        const qint32 vendaNr = db::GERAR_NUMERO(c, QStringLiteral("PREFATURA"));
        // Without a sale number the UPDATE is skipped and the sums below compare with NULL, which
        // matches no item, so both come out as 0; the sale row is still written, with NR_VDA NULL.
        const db::Valor nrVenda = opcional(f.venda);
        if (f.venda)
            c.executar(QStringLiteral("UPDATE VENDA SET NR_FAT = ? WHERE NR_VDA = ?"), {vendaNr, *f.venda});
        // An aggregate without GROUP BY returns one row even when no item matches, so primeira()
        // has a row to read.
        const db::Resultado somas =
            c.consultar(QStringLiteral("SELECT COALESCE(SUM(vLIQUIDO), 0) AS LIQUIDO, COALESCE(SUM(vCPRA), 0) AS CPRA "
                                       "FROM VENDA_PEDIDO_RELDADOS WHERE NR_VDA = ?"),
                        {nrVenda});
        const QString liquido = somas.primeira().texto(u"LIQUIDO");
        const QString compra = somas.primeira().texto(u"CPRA");
        c.executar(QStringLiteral("INSERT INTO FIN_RECEITA_RELFAT (") + comuns
                       + QStringLiteral("CAR, CCC, CR, IDFAT, vSERV, vVDA, SSP, NR_VDA, NR_CTRLE, vRECEITAMO, "
                                        "vRECEITA, TIPO_FATURAMENTO, vLIQUIDO, vAPURADO, vMTER) VALUES (")
                       + valoresComuns
                       + QStringLiteral("1, 1, 14, 'VS', 0, ?, 30, ?, ?, ?, ?, 'VENDA', ?, ?, 0)"),
                   {vendaNr, data, f.razaoSocial, tipoRs, f.especie, f.CRS, f.moedaPadrao, cfmp, f.moedaPadrao, cfmp,
                    dinheiro(f.valorVenda), nrVenda, nrVenda, dinheiro(f.valorVenda), dinheiro(f.valorVenda), liquido,
                    compra});
        numeros.push_back(vendaNr);
        return numeros;
    });
}

} // namespace

std::vector<qint32> GRAVAR_FIN_RECEITA_RELFAT(const FechamentoServico &f, const db::Sessao &sessao)
{
    // A failure is told under the writer's own tag, the whole closing undone.
    db::PassoAtual passo;
    return db::comPassos(kFormAcerto, passo, [&] {
        // The guard must be a named local: it lives until the lambda returns, which keeps the
        // whole of gravarRegistros inside this step.
        const db::NoPasso no(passo, kProcRelfat, "GRAVAR_FIN_RECEITA_RELFAT");
        return gravarRegistros(f, sessao);
    });
}

} // namespace arv::lancamentos::acerto
