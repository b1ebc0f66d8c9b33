#include "reports/finance/consulta_financeiro.h"

#include "core/db/conexao.h"
#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade_lancamentos.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace arv::relatorios::financeiro {

namespace {

using namespace Qt::Literals::StringLiterals;
using C = ui::ColunaParcela;
namespace fmt = ui::formato;

const QString kArventis = u"ARVENTIS"_s;

// The payables query names the parties of these types, each from its register;
// any other type lists with an empty name.
const std::vector<qint32> kTiposDespesa{1, 3, 4, 6, 11, 13, 26};

void limitar(db::Consulta &q, int limite)
{
    // One row past the limit tells whether anything was left out.
    q.add(u"LIMIT "_s + QString::number(limite + 1));
}

db::Resultado ler(const db::Consulta &q)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return c.consultar(q);
}

// The rows shown of a result, with what the labels add up: each instalment's
// value once, each settlement's paid value once.
void somar(ResultadoFinanceiro &r, const db::Resultado &linhas, const QString &chave, const QString &valor,
           bool comPagos)
{
    r.haMais = linhas.linhas() > r.limite;
    const int n = std::min(linhas.linhas(), r.limite);
    r.status.reserve(static_cast<size_t>(n));
    QSet<QString> vistos;
    // A settlement repeats with the notes, billing records and adjustments of its title.
    QSet<QString> baixas;
    for (int i = 0; i < n; ++i) {
        const db::Linha &l = linhas[i];
        r.status.push_back(static_cast<qint32>(l.inteiro(u"SPS")));
        if (!vistos.contains(l.texto(chave))) {
            vistos.insert(l.texto(chave));
            r.total += l.dinheiro(valor).value_or(texto::Dinheiro());
        }
        if (!comPagos || l.nulo(u"Baixar"))
            continue;
        const QString baixa = l.texto(chave) + u'/' + l.texto(u"Baixar");
        if (baixas.contains(baixa))
            continue;
        baixas.insert(baixa);
        r.pago += l.dinheiro(u"vPAGO").value_or(texto::Dinheiro());
    }
    r.titulos = static_cast<qint32>(vistos.size());
    r.aberto = r.total - r.pago;
}

std::vector<ItemFiltro> itens(const QString &sql, const db::Parametros &valores = {})
{
    std::vector<ItemFiltro> r;
    for (const db::Linha &l : db::lerEm(kArventis, sql, valores))
        r.push_back({static_cast<qint32>(l.inteiro(u"CODIGO")), l.texto(u"NOME")});
    return r;
}

} // namespace

db::Consulta consultaDuplFat(const FiltroFinanceiro &f, int limite)
{
    const QString tipo = tipoDoLado(f.lado);
    // Each note, billing record and adjustment of the title on a row of its own.
    // This query names its parties from its own fixed set of types: the session's
    // module adds none (no consumer, no day-to-day supplier).
    db::Consulta q = ui::selecaoGridLancamentos(tipo, ui::OrigemPagamento::Baixas, QString(), ui::Ligacoes::Juntadas);
    // A deleted instalment is gone under a live posting too.
    q.add(u"WHERE A.SIT_REG <> 'X' AND A1.SIT_REG <> 'X'"_s);
    condicoesFinanceiro(q, f, Baixas::Juntas);
    // A title found by one of its notes lists that note's rows, not its other notes'.
    condicoesNotaFinanceiro(q, f, u"A2"_s);
    ordenarFinanceiro(q, f);
    limitar(q, limite);
    return q;
}

db::Consulta consultaDespesa(const FiltroFinanceiro &f, int limite)
{
    FiltroFinanceiro d = f;
    d.lado = Lado::Pagar;
    db::Consulta q(
        u"SELECT A1.NR_DUPLICATA, A1.NR_DESPESA, A1.NR_PAR, A1.DT_VCTO, A1.cMO, A1.vDUPLICATA, A1.CFMO, A1.fOPFI, "
        "A1.OPFI, A1.PGB, A1.DT_DUPLI, A1.DT_EM, A1.SPS, A.CCSP, A.CE, A.IDtRS, A.cRS, A.cMZ, A.vDESPESA, "
        "A.DT_VCTO AS VCTO, A.DOCUMENTO, A2.nLDesp, A2.IDmDF, A2.NR_DF, A2.DT_DF, A2.IDtDESPESA, A2.CTRLE, "
        "A2.NR_CTRLE, M.MOEDA_ORIGINAL, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI, Z.STATUS, TR.TIPO_RS, "
        // The posting's lowest note number, for the order by note.
        "(SELECT N.NR_NFFat FROM fin_despesa_nffatura N WHERE N.NR_DESPESA = A.NR_DESPESA "
        "ORDER BY N.NR_NFFat IS NULL, N.NR_NFFat LIMIT 1) AS NR_NFFat, "_s
        + db::expressaoNomeDaParte(u"A.IDtRS"_s, u"A.cRS"_s, kTiposDespesa) + u" AS RAZAO_SOCIAL"_s);
    // The posting's own codes name its currency, operation, form and status.
    q.add(u"FROM fin_despesa_duplicata A1 LEFT JOIN fin_despesa A ON A.NR_DESPESA = A1.NR_DESPESA"
          " LEFT JOIN FIN_DESPESA_ARQLDESP A2 ON A2.nLDesp = A.nLDesp"
          " LEFT JOIN fin_moeda M ON M.cMO = A.cMO"
          " LEFT JOIN finztr_opfi B ON B.OPFI = A.OPFI"
          " LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A.fOPFI"
          " LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI"
          " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
          " LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS"_s);
    // The bill's own row state alone: a live bill lists under a deleted posting,
    // and without its posting row, as long as no filter asks for the posting.
    q.add(u"WHERE A1.SIT_REG = 'E'"_s);
    condicoesFinanceiro(q, d, Baixas::Ausentes);
    ordenarFinanceiro(q, d);
    limitar(q, limite);
    return q;
}

QStringList celulasDespesa(const db::Linha &l, int colunas)
{
    QStringList cel(colunas);
    cel[C::FATURA] = fmt::numeroNoveDigitos(l.texto(u"NR_DUPLICATA"));
    cel[C::PARCELA] = l.texto(u"NR_PAR");
    if (!l.nulo(u"TIPO_RS") && !l.nulo(u"cRS"))
        cel[C::RAZAO_SOCIAL] = l.texto(u"RAZAO_SOCIAL");
    cel[C::VENCTO] = fmt::data(l.campo(u"DT_VCTO"));
    cel[C::VALOR_MOEDA] = fmt::dinheiro(l.campo(u"vDUPLICATA"));
    cel[C::MOEDA_ORIGINAL] = l.texto(u"MOEDA_ORIGINAL");
    cel[C::CFMO] = fmt::taxa3(l.campo(u"CFMO"));
    cel[C::VALOR_PADRAO] = cel[C::VALOR_MOEDA];
    if (!l.nulo(u"NR_DF"))
        cel[C::NOTA_FISCAL] = fmt::numeroNoveDigitos(l.texto(u"NR_DF")) + u" - "_s + fmt::data(l.campo(u"DT_DF"));
    cel[C::TIPO_OPFI] = l.texto(u"TIPO_OPFI");
    cel[C::FORMA_OPFI] = l.texto(u"FORMA_OPFI");
    if (!l.nulo(u"OPFI"))
        cel[C::OPERACAO_FINANCEIRA] = l.texto(u"OPFI") + u'-' + l.texto(u"OPERACAO_FINANCEIRA");
    cel[C::DOCUMENTO] = l.texto(u"DOCUMENTO");
    cel[C::STATUS] = l.texto(u"STATUS");
    return cel;
}

ResultadoFinanceiro buscarDuplFat(const FiltroFinanceiro &f, const QString &leiaute, int limite)
{
    db::Resultado linhas = ler(consultaDuplFat(f, limite));
    const QString tipo = tipoDoLado(f.lado);
    ResultadoFinanceiro r;
    r.limite = limite;
    const bool receber = f.lado == Lado::Receber;
    somar(r, linhas, receber ? u"NR_FATURA"_s : u"NR_DUPLICATA"_s, receber ? u"vFATURA"_s : u"vDUPLICATA"_s, true);
    r.linhas = ui::linhasGridLancamentosSobDemanda(tipo, leiaute, std::move(linhas), limite + 1);
    return r;
}

ResultadoFinanceiro buscarDespesa(const FiltroFinanceiro &f, const QString &leiaute, int limite)
{
    db::Resultado lidas = ler(consultaDespesa(f, limite));
    ResultadoFinanceiro r;
    r.limite = limite;
    somar(r, lidas, u"NR_DUPLICATA"_s, u"vDUPLICATA"_s, false);
    const int colunas = leiaute == u"DETALHADA" ? C::TOTAL_DETALHADA : C::TOTAL_NORMAL;
    const int total = lidas.linhas();
    if (total > 0) {
        auto linhas = std::make_shared<const db::Resultado>(std::move(lidas));
        r.linhas = db::LinhasSobDemanda(std::make_shared<const db::CelulasPorLinha>(
            total, colunas, [linhas, colunas](int i) { return celulasDespesa((*linhas)[i], colunas); }));
    }
    return r;
}

// ---- Lists and look-ups ---------------------------------------------------------------

std::vector<ItemFiltro> statusDoLado(Lado lado)
{
    return itens(QStringLiteral("SELECT SPS AS CODIGO, STATUS AS NOME FROM %1 WHERE SIT_REG = 'E' AND STATUS IS NOT NULL "
                                "ORDER BY STATUS, SPS")
                     .arg(lado == Lado::Receber ? u"ztr_status_fatura"_s : u"ztr_status_duplicata"_s));
}

std::vector<ItemFiltro> estatisticasDoLado(Lado lado)
{
    return itens(u"SELECT CCSP AS CODIGO, NOME_CCSP AS NOME FROM adm_estatistica WHERE SIT_REG = 'E' "
                 "AND NOME_CCSP IS NOT NULL"_s
                 + (lado == Lado::Receber ? u" AND SELR = 'S'"_s : QString()) + u" ORDER BY NOME_CCSP, CCSP"_s);
}

std::vector<ItemFiltro> contasCorrentes(SituacaoConta situacao)
{
    QString sql = u"SELECT cCTA AS CODIGO, NOME_CONTA AS NOME FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDtCTA = 1 "
                  "AND NOME_CONTA IS NOT NULL"_s;
    if (situacao == SituacaoConta::Ativas)
        sql += u" AND SPS = 785"_s;
    else if (situacao == SituacaoConta::Encerradas)
        sql += u" AND SPS = 786"_s;
    return itens(sql + u" ORDER BY cCTA"_s);
}

std::optional<DetalheConta> detalheConta(qint32 cCTA)
{
    const db::Resultado r = db::lerEm(
        kArventis,
        u"SELECT A.NOME_CONTA, A.DV_CTA, B.AGENCIA, B1.FANTASIA_BANCO FROM FIN_CONTA A "
        "LEFT JOIN fin_conta_ctacc_bancaria A1 ON A1.cCTA = A.cCTA "
        "LEFT JOIN sis_rs_instituicao_financeira B ON B.CRS = A1.cBCO "
        "LEFT JOIN FINZTR_BANCO_CENTRAL B1 ON B1.NR_BCO = B.NR_BCO WHERE A.SIT_REG = 'E' AND A.cCTA = ? LIMIT 1"_s,
        {cCTA});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    DetalheConta d;
    if (!l.nulo(u"NOME_CONTA"))
        d.nome = l.texto(u"NOME_CONTA") + u'-' + l.texto(u"DV_CTA");
    d.agencia = l.texto(u"AGENCIA");
    d.banco = l.texto(u"FANTASIA_BANCO");
    return d;
}

} // namespace arv::relatorios::financeiro
