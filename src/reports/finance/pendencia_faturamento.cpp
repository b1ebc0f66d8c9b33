// The billing pendency: the report's conditions, the session's work rows rebuilt
// set-based in one transaction, the month subtotals and the readers of the grid and
// of the month listing.
#include "reports/finance/relatorio_receita.h"

#include "core/db/conexao.h"
#include "core/db/leitura_confirmada.h"
#include "core/db/passo_atual.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/tipos_parte.h"
#include "reports/frame/condicoes.h"

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios::financeiro {

namespace {

const QString kArventis = u"ARVENTIS"_s;

struct TextoColunaRelatorio {
    QStringView texto;
    ColunaData coluna;
};

constexpr TextoColunaRelatorio kColunasRelatorio[] = {
    {u"Data Emissão", ColunaData::Emissao}, {u"Data Vencto", ColunaData::Vencimento},
    {u"DATA PPGTO", ColunaData::Ppgto},     {u"FATURA", ColunaData::Duplicata},
    {u"Data NFFat", ColunaData::NotaFatura},
};

// The receivables' party types with a register of their own.
const std::vector<qint32> kTiposReceita = {1, 2, 3, 7, 8, 9, 10, 11};


void condicaoDataRelatorio(db::Consulta &q, const FiltroData &d, QDate hoje)
{
    switch (d.coluna) {
    case ColunaData::Emissao: condicaoDataFinanceiro(q, u"A1.DT_EM"_s, d.entradas, hoje); break;
    case ColunaData::Vencimento: condicaoDataFinanceiro(q, u"A1.DT_VCTO"_s, d.entradas, hoje); break;
    case ColunaData::Duplicata: condicaoDataFinanceiro(q, u"A1.DT_DUPLI"_s, d.entradas, hoje); break;
    // The forecast date under every kind of date the screen offers with it: a month or
    // a period typed and ignored would list the invoices the user asked to leave out.
    case ColunaData::Ppgto: condicaoDataFinanceiro(q, u"A1.DT_PPGTO"_s, d.entradas, hoje); break;
    case ColunaData::NotaFatura: {
        // The own NF-e of the documents the posting's billing record billed; a billing
        // of several documents keeps the invoice once.
        db::Consulta nfe(u"AND EXISTS (SELECT 1 FROM fatlog_faturamento_relfat FRX "
                         "JOIN fatlog_fatfiscal FFX ON FFX.NR_Fat = FRX.NR_FAT "
                         "JOIN fiscal_arqlf_nfe_proprio KX ON KX.NR_FISCAL = FFX.NR_FISCAL "
                         "WHERE FRX.nFat = A.nFAT"_s);
        if (condicaoDataFinanceiro(nfe, u"KX.DT_DF"_s, d.entradas, hoje))
            q.add(nfe.sql() + u')', nfe.parametros());
        break;
    }
    default: break; // "Data Pagto" and the others filter nothing here
    }
}

} // namespace

QStringList colunasDataRelatorio(bool previsao)
{
    QStringList r;
    for (const TextoColunaRelatorio &t : kColunasRelatorio)
        if (previsao || t.coluna != ColunaData::Ppgto)
            r << t.texto.toString();
    return r;
}

std::optional<ColunaData> colunaDataRelatorio(QStringView texto)
{
    if (texto == u"DATA DF")
        return ColunaData::NotaFatura;
    for (const TextoColunaRelatorio &t : kColunasRelatorio)
        if (t.texto == texto)
            return t.coluna;
    return std::nullopt;
}

QStringList ordensSelecao()
{
    return {u"NR FATURA"_s, u"NOME"_s, u"Data Emissão"_s, u"Data Vencto"_s, u"NR DF"_s};
}

void condicoesRelatorioReceita(db::Consulta &q, const FiltroFinanceiro &f, bool classificacao)
{
    if (f.data)
        condicaoDataRelatorio(q, *f.data, f.hoje);
    partes::condicaoParte(q, f.parte);
    if (classificacao) {
        db::Consulta classe(u"AND EXISTS (SELECT 1 FROM adm_estatistica AEX "
                            "JOIN adm_estatistica_receita_reccod DX ON DX.cCR = AEX.cCR WHERE AEX.CCSP = A.CCSP"_s);
        bool usada = false;
        if (f.centroCusto) {
            classe.add(u"AND DX.CCC = ?"_s, {*f.centroCusto});
            usada = true;
        }
        if (f.reccod) {
            classe.add(u"AND DX.cCR = ?"_s, {*f.reccod});
            usada = true;
        }
        if (f.arrecadacao) {
            classe.add(u"AND DX.CAR = ?"_s, {*f.arrecadacao});
            usada = true;
        }
        if (usada)
            q.add(classe.sql() + u')', classe.parametros());
    }
    // The billing's note: its number, and with the number its model.
    if (f.nrNota) {
        q.add(u"AND AF1.NR_NFFAT = ?"_s, {*f.nrNota});
        condicao(q, u"AND AF1.mDFat = ?"_s, f.modeloNota);
    }
    condicao(q, u"AND A.nFAT = ?"_s, f.nrFaturamento);
    condicao(q, u"AND AF1.DT_NFFAT = ?"_s, f.dataNota);
}

db::Consulta consultaDetalhePendencia(qint32 nLOG, const FiltroFinanceiro &f)
{
    db::Consulta q(u"INSERT INTO zxtemp_relfin_detalhe (nLOG, NR_FATURA, MES, ANO, RAZAO_SOCIAL, IDtRS, cRS, cMZ, "
                   "CCSP, vFAT, SIT_REG) SELECT ?, A1.NR_FATURA, DATE_FORMAT(A1.DT_EM, '%m'), "
                   "DATE_FORMAT(A1.DT_EM, '%Y'), "_s
                       + db::expressaoNomeDaParte(u"A.IDtRS"_s, u"A.cRS"_s, kTiposReceita)
                       + u", A.IDtRS, A.cRS, A.cMZ, A.CCSP, A1.vFATURA, 'E' "
                         "FROM fin_receita_fatura A1 JOIN fin_receita A ON A.NR_RECEITA = A1.NR_RECEITA "
                         "LEFT JOIN fatlog_faturamento AF1 ON AF1.nFat = A.nFAT "
                         "WHERE A.SIT_REG = 'E' AND A1.SIT_REG <> 'X'"_s,
                   {nLOG});
    condicoesRelatorioReceita(q, f, true);
    return q;
}

db::Consulta consultaGruposPendencia(qint32 nLOG)
{
    // GROUP BY takes the nulls of a key column as one value: an invoice without a code
    // groups with its like, never with another code's. A group whose invoices carry no
    // value keeps none (an empty cell, not a billed 0,00).
    return db::Consulta(u"INSERT INTO zxtemp_relfin (nLOG, MES, ANO, RAZAO_SOCIAL, IDtRS, cRS, cMZ, CCSP, vFAT, SIT_REG) "
                        "SELECT ?, G.MES, G.ANO, P.RAZAO_SOCIAL, G.IDtRS, G.cRS, P.cMZ, G.CCSP, G.vFAT, 'E' FROM ("
                        "SELECT D.MES, D.ANO, D.IDtRS, D.cRS, D.CCSP, SUM(D.vFAT) AS vFAT, "
                        "MIN(D.NR_FATURA) AS PRIMEIRA FROM zxtemp_relfin_detalhe D WHERE D.nLOG = ? "
                        "GROUP BY D.MES, D.ANO, D.IDtRS, D.cRS, D.CCSP) G "
                        "JOIN zxtemp_relfin_detalhe P ON P.nLOG = ? AND P.NR_FATURA = G.PRIMEIRA "
                        "ORDER BY G.PRIMEIRA"_s,
                        {nLOG, nLOG, nLOG});
}

db::Consulta consultaMesesPendencia(qint32 nLOG)
{
    // The subtotal as the month subtotal rule writes it, in the same statement.
    return db::Consulta(u"INSERT INTO zxtemp_relfin_titulo (nLOG, MES, ANO, vSubtotal, SIT_REG) "
                        "SELECT ?, R.MES, R.ANO, COALESCE(SUM(R.vFAT), 0), 'E' FROM zxtemp_relfin R "
                        "WHERE R.nLOG = ? AND R.SIT_REG = 'E' GROUP BY R.ANO, R.MES"_s,
                        {nLOG, nLOG});
}

db::Consulta consultaTotalizar(qint32 nLOG)
{
    return db::Consulta(u"UPDATE zxtemp_relfin_titulo T SET T.vSubtotal = (SELECT COALESCE(SUM(R.vFAT), 0) "
                        "FROM zxtemp_relfin R WHERE R.nLOG = T.nLOG AND R.MES = T.MES AND R.ANO = T.ANO "
                        "AND R.SIT_REG = 'E'), T.SIT_REG = 'E' WHERE T.nLOG = ? AND T.SIT_REG = 'E'"_s,
                        {nLOG});
}

namespace {

void apagarSessao(db::Conexao &c, qint32 nLOG)
{
    for (const QString &t : {u"zxtemp_relfin"_s, u"zxtemp_relfin_detalhe"_s, u"zxtemp_relfin_titulo"_s})
        c.executar(u"DELETE FROM "_s + t + u" WHERE nLOG = ?"_s, {nLOG});
}

LinhaPendencia linhaDe(const db::Linha &l)
{
    return {l.texto(u"MES"), l.texto(u"ANO"), l.texto(u"RAZAO_SOCIAL"), l.dinheiro(u"vFAT"), l.texto(u"NOME_CCSP")};
}

const QString kLinhas = u"SELECT A.IDRFIN, A.ANO, A.MES, A.RAZAO_SOCIAL, A.CCSP, A.vFAT, B.NOME_CCSP "
                        "FROM zxtemp_relfin A LEFT JOIN adm_estatistica B ON B.CCSP = A.CCSP "
                        "WHERE A.nLOG = ? AND A.SIT_REG = 'E' ORDER BY A.IDRFIN"_s;

std::vector<LinhaPendencia> lerPendencia(db::Conexao &c, qint32 nLOG)
{
    std::vector<LinhaPendencia> r;
    for (const db::Linha &l : c.consultar(kLinhas, {nLOG}))
        r.push_back(linhaDe(l));
    return r;
}

} // namespace

void limparPendencia(qint32 nLOG)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    db::LeituraConfirmada nivel(c);
    db::emTransacao(c, [&](db::Conexao &cx) { apagarSessao(cx, nLOG); });
}

std::vector<LinhaPendencia> reconstruirPendencia(qint32 nLOG, const FiltroFinanceiro &f)
{
    // Built before the transaction: a date that is no date refuses the rebuild whole.
    const db::Consulta detalhe = consultaDetalhePendencia(nLOG, f);
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The session's own rows only, read committed: another workstation's rebuild
    // takes no gap lock this one would wait on.
    db::LeituraConfirmada nivel(c);
    // The work tables' rebuild is a procedure of its own in the error registry;
    // the read of the grid's rows is the loader's.
    db::PassoAtual passo;
    return db::comPassos(259, passo, [&] {
        return db::emTransacao(c, [&](db::Conexao &cx) {
            passo = {};
            {
                const db::NoPasso no(passo, "F-0259-00127", "'CARREGAR_GRIDPDCIA_FISCAL");
                apagarSessao(cx, nLOG);
                cx.executar(detalhe);
                cx.inserirSelecionadasSemChaves(consultaGruposPendencia(nLOG));
                cx.executar(consultaMesesPendencia(nLOG));
            }
            // The grid's rows as this transaction wrote them: no second visit.
            return lerPendencia(cx, nLOG);
        });
    });
}

void TOTALIZAR(qint32 nLOG)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    db::LeituraConfirmada nivel(c);
    db::emTransacao(c, [&](db::Conexao &cx) { cx.executar(consultaTotalizar(nLOG)); });
}

std::vector<LinhaPendencia> lerPendencia(qint32 nLOG)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return lerPendencia(c, nLOG);
}

std::vector<MesPendencia> lerMesesPendencia(qint32 nLOG)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<MesPendencia> meses;
    for (const db::Linha &l : c.consultar(u"SELECT MES, ANO, vSubtotal FROM zxtemp_relfin_titulo "
                                          "WHERE nLOG = ? AND SIT_REG = 'E' ORDER BY ANO, MES"_s,
                                          {nLOG}))
        meses.push_back({l.texto(u"MES"), l.texto(u"ANO"), l.dinheiro(u"vSubtotal"), {}});
    // One read for every month's groups, handed to their months in order.
    for (const db::Linha &l : c.consultar(kLinhas, {nLOG})) {
        const LinhaPendencia p = linhaDe(l);
        for (MesPendencia &m : meses)
            if (m.mes == p.mes && m.ano == p.ano) {
                m.linhas.push_back(p);
                break;
            }
    }
    return meses;
}

} // namespace arv::relatorios::financeiro
