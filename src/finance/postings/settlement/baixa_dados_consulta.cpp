// The look-up of the settlement data unit: a title with the settlement it shows,
// found by its number or by the settlement's, and the check of its status.

#include "finance/postings/settlement/baixa_dados.h"

#include "core/db/conexao.h"
#include "finance/ledger/valores.h"
#include "finance/postings/settlement/baixa_dados_interno.h"

namespace arv::lancamentos::baixa {

namespace v = valores;
using namespace detalhe;

namespace {

// Reads the title, its posting and one settlement in a single statement. Gives nullopt when the
// number does not exist, when its posting is marked 'X', or when a settlement was asked for that
// is not this title's.
std::optional<TituloBaixado> lerTituloComBaixa(db::Conexao &c, Lado lado, qint32 numero, std::optional<qint32> nBAIXA)
{
    const Tabelas &t = tabelas(lado);
    // The party's name comes as a column expression and the joins it needs, both written for alias
    // A, the posting. The alias here and the one in the statement must stay the same.
    const NomeParte nome = nomeDaParte(c, lado, QStringLiteral("A"));
    // The posting is a plain join, so a title without one is not found. Everything about the
    // settlement hangs on LEFT JOINs, so an open title still comes back, with those columns null.
    // The account, bank and user are reached through the operation, not through the title.
    db::Consulta q(QStringLiteral("SELECT A1.") + t.numero + QStringLiteral(" AS NUMERO, A1.") + t.lancamento
                   + QStringLiteral(" AS LANCAMENTO, A1.NR_PAR, A1.DT_VCTO, A1.DT_PPGTO, A1.") + t.valor
                   + QStringLiteral(" AS VALOR, A1.vOrig, A1.vACRE, A1.vDESC, A1.SPS, Z.STATUS, A.DOCUMENTO, A.")
                   + t.dataLancamento
                   + QStringLiteral(" AS DT_LANC, BX.nBAIXA, BX.DT_PAGO, BX.CFMPAGO, X.NR_OPCX, X.IDtBX, "
                                    "XT.TIPO_BAIXA, O.IDtOPCX, OT.TIPO_OPCX, O.DT_EM AS DT_OPCX, O.HR_EM AS HR_OPCX, "
                                    "U.NOME, CT.NOME_CONTA, CT.DV_CTA, IB.AGENCIA, BC.FANTASIA_BANCO, "
                                    "OP.OPERACAO_FINANCEIRA, ")
                   + nome.expressao + QStringLiteral(" AS RAZAO_SOCIAL FROM ") + t.titulo + QStringLiteral(" A1 JOIN ")
                   + t.cabecalho + QStringLiteral(" A ON A.") + t.lancamento + QStringLiteral(" = A1.") + t.lancamento
                   + QStringLiteral(" AND A.SIT_REG <> 'X' LEFT JOIN ") + t.baixado + QStringLiteral(" BX ON BX.")
                   + t.numero + QStringLiteral(" = A1.") + t.numero
                   + QStringLiteral(" LEFT JOIN fin_conta_opcx_baixa X ON X.nBAIXA = BX.nBAIXA"
                                    " LEFT JOIN FIN_CONTA_OPCX_BAIXA_IDTIPO XT ON XT.IDtBX = X.IDtBX"
                                    " LEFT JOIN fin_conta_opcx O ON O.NR_OPCX = X.NR_OPCX"
                                    " LEFT JOIN FIN_CONTA_OPCX_IDTIPO OT ON OT.IDtOPCX = O.IDtOPCX"
                                    " LEFT JOIN FIN_CONTA CT ON CT.cCTA = O.cCTA"
                                    " LEFT JOIN fin_conta_ctacc_bancaria CB ON CB.cCTA = O.cCTA"
                                    " LEFT JOIN sis_rs_instituicao_financeira IB ON IB.CRS = CB.cBCO"
                                    " LEFT JOIN FINZTR_BANCO_CENTRAL BC ON BC.NR_BCO = IB.NR_BCO"
                                    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = O.CUS"
                                    " LEFT JOIN FINZTR_OPFI OP ON OP.OPFI = BX.OPFI"
                                    " LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS")
                   + nome.joins + QStringLiteral(" WHERE A1.") + t.numero + QStringLiteral(" = ?"),
                   {numero});
    // A condition on the left-joined table in WHERE also drops the row whose settlement is null.
    // With a number given, an open title is therefore not found at all, instead of being shown
    // without a settlement.
    if (nBAIXA)
        q.add(QStringLiteral("AND BX.nBAIXA = ?"), {*nBAIXA});
    // The latest settlement of a title settled more than once.
    q.add(QStringLiteral("ORDER BY BX.nBAIXA DESC LIMIT 1"));
    // The descending order with LIMIT 1 leaves one row: of settlements 120 and 345 it is 345. The
    // limit also holds when a join, such as the one to the bank accounts, matches more than one
    // row.
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    TituloBaixado b;
    b.lado = lado;
    b.numero = numero;
    // Read without a null check because the join to the posting holds only when the number is
    // there.
    b.lancamento = static_cast<qint32>(l.inteiro(u"LANCAMENTO"));
    b.NR_PAR = l.texto(u"NR_PAR");
    b.razaoSocial = l.texto(u"RAZAO_SOCIAL");
    b.documento = l.texto(u"DOCUMENTO");
    b.vencimento = v::dataDoBanco(l.campo(u"DT_VCTO"));
    b.dataLancamento = v::dataDoBanco(l.campo(u"DT_LANC"));
    b.previsao = v::dataDoBanco(l.campo(u"DT_PPGTO"));
    b.pagamento = v::dataDoBanco(l.campo(u"DT_PAGO"));
    b.valor = v::dinheiroDoBanco(l.campo(u"VALOR"));
    b.vOrig = v::dinheiroDoBanco(l.campo(u"vOrig"));
    b.vACRE = v::dinheiroDoBanco(l.campo(u"vACRE"));
    b.vDESC = v::dinheiroDoBanco(l.campo(u"vDESC"));
    b.SPS = v::codigoDoBanco(l.campo(u"SPS"));
    b.status = l.texto(u"STATUS");
    // This number comes from the settled-title row, while NR_OPCX and IDtBX come from the
    // settlement row joined to it. If that second row is gone, nBAIXA is set and the other two are
    // empty.
    b.nBAIXA = v::codigoDoBanco(l.campo(u"nBAIXA"));
    b.NR_OPCX = v::codigoDoBanco(l.campo(u"NR_OPCX"));
    b.IDtBX = v::codigoDoBanco(l.campo(u"IDtBX"));
    b.IDtOPCX = v::codigoDoBanco(l.campo(u"IDtOPCX"));
    b.tipoBaixa = l.texto(u"TIPO_BAIXA");
    b.tipoOperacao = l.texto(u"TIPO_OPCX");
    b.usuario = l.texto(u"NOME");
    // Without this test a title with no account would show a lone "-" in place of an empty text.
    if (!l.nulo(u"NOME_CONTA"))
        b.conta = l.texto(u"NOME_CONTA") + u'-' + l.texto(u"DV_CTA");
    b.agencia = l.texto(u"AGENCIA");
    b.banco = l.texto(u"FANTASIA_BANCO");
    b.operacaoPagamento = l.texto(u"OPERACAO_FINANCEIRA");
    b.dataOperacao = v::dataDoBanco(l.campo(u"DT_OPCX"));
    b.horaOperacao = l.texto(u"HR_OPCX");
    b.CFMPAGO = v::taxaDoBanco(l.campo(u"CFMPAGO"));
    return b;
}

} // namespace

// Without nBAIXA the latest settlement is shown, or none when the title is still open.
std::optional<TituloBaixado> lerTituloBaixado(Lado lado, qint32 numero, std::optional<qint32> nBAIXA)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    return lerTituloComBaixa(c, lado, numero, nBAIXA);
}

std::optional<TituloBaixado> lerPorBaixa(qint32 nBAIXA)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    // The number does not tell its side, so the settled receivables are searched first and the
    // payables only when nothing is found there.
    for (Lado lado : {Lado::Receber, Lado::Pagar}) {
        const Tabelas &t = tabelas(lado);
        const std::optional<QString> nr = c.valor(QStringLiteral("SELECT ") + t.numero + QStringLiteral(" FROM ")
                                                      + t.baixado + QStringLiteral(" WHERE nBAIXA = ? LIMIT 1"),
                                                  {nBAIXA});
        // The settlement number is passed on as well. A title settled twice would otherwise show
        // its latest settlement, not the one that was asked for.
        if (nr)
            return lerTituloComBaixa(c, lado, nr->toInt(), nBAIXA);
    }
    return std::nullopt;
}

// Two checks in order: the title must be live, whatever the step, and for a reversal it must also
// be settled. The first argument is one of the pse steps.
db::Verificacao CONSISTIR_STATUS_LANCAMENTO(qint32 passo, Lado lado, qint32 numero)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    const Tabelas &t = tabelas(lado);
    // The status text is left-joined, so a title whose code has no entry in ztr_status is still
    // found, only with an empty text.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT A.SPS, Z.STATUS FROM ") + t.titulo
                                            + QStringLiteral(" A LEFT JOIN ztr_status Z ON Z.SPS = A.SPS WHERE A.SIT_REG "
                                                             "= 'E' AND A.")
                                            + t.numero + QStringLiteral(" = ?"),
                                        {numero});
    // A deleted title gets the same answer as a number that never existed, because the query reads
    // only live rows.
    if (r.vazio())
        return db::Verificacao::recusada({QStringLiteral("Arquivo Não Localizado"), QString(), db::Aviso::Icone::Nenhum});
    const db::Linha &l = r.primeira();
    const std::optional<qint32> sps = v::codigoDoBanco(l.campo(u"SPS"));
    // Only these three steps look at the status. Any other one, PorBaixa included, is accepted as
    // soon as the title is found, open or settled.
    const bool estorno = passo == pse::EstornoFatura || passo == pse::EstornoDuplicata || passo == pse::EstornoBoleto;
    // A reversal asks for a settled title: the open codes below 799 are refused,
    // and 799, the desk's protested receivable, passes; so does a title with no
    // code, whose settlement, if any, can then still be undone.
    if (estorno && sps && *sps < 799)
        return db::Verificacao::recusada({QStringLiteral("Por Favor Verifique o Status do Processo >") + l.texto(u"STATUS"),
                                          QStringLiteral("Erro de Validação - Anote o Erro .: 999999"),
                                          db::Aviso::Icone::Informacao});
    return db::Verificacao::aceita();
}

} // namespace arv::lancamentos::baixa
