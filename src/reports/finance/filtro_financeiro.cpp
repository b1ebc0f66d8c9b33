#include "reports/finance/filtro_financeiro.h"

#include "core/db/consulta.h"
#include "core/ui/grade_lancamentos.h"
#include "reports/frame/condicoes.h"

namespace arv::relatorios::financeiro {

namespace {

using namespace Qt::Literals::StringLiterals;

// In the order the list offers them.
constexpr ColunaData kColunas[] = {ColunaData::Emissao,    ColunaData::Ppgto,      ColunaData::Vencimento,
                                   ColunaData::Pagamento,  ColunaData::NotaFatura, ColunaData::NotaFiscal,
                                   ColunaData::Duplicata};

// The side's tables and columns.
struct Tabelas {
    QString chave, valor, nrLancamento, nota, baixa;
};

Tabelas tabelas(Lado l)
{
    if (l == Lado::Receber)
        return {u"NR_FATURA"_s, u"vFATURA"_s, u"NR_RECEITA"_s, u"fin_receita_nffatura"_s, u"fin_receita_fatura_baixa"_s};
    return {u"NR_DUPLICATA"_s, u"vDUPLICATA"_s, u"NR_DESPESA"_s, u"fin_despesa_nffatura"_s,
            u"fin_despesa_duplicata_baixa"_s};
}


// A condition on rows of another table, written as one EXISTS so that a second
// matching row never repeats a title.
class Existe {
public:
    explicit Existe(const QString &inicio) : sub_(u"AND EXISTS ("_s + inicio) {}
    db::Consulta &sub() { return sub_; }
    void add(const QString &fragmento, const db::Parametros &valores)
    {
        sub_.add(fragmento, valores);
        usada_ = true;
    }
    void fechar(db::Consulta &q) const
    {
        if (usada_)
            q.add(sub_.sql() + u')', sub_.parametros());
    }
    void marcar() { usada_ = true; }

private:
    db::Consulta sub_;
    bool usada_ = false;
};

} // namespace

// A date column under the filter's kind. The kinds that make a span of days (a
// day, a month, a year, a period) compare the column itself, so an index on it
// serves; the day of a month or of a year in every year goes through its parts.
bool condicaoDataFinanceiro(db::Consulta &q, const QString &coluna, const texto::EntradasFiltroData &e, QDate hoje)
{
    const texto::PeriodoFiltro p = texto::periodoDoFiltro(e);
    if (p.estado == texto::FiltroData::Recusado)
        throw DataRecusada();
    if (p.estado == texto::FiltroData::Aplicado) {
        if (p.inicio == p.fim)
            q.add(u"AND "_s + coluna + u" = ?"_s, {dataSql(p.inicio)});
        else
            q.add(u"AND "_s + coluna + u" BETWEEN ? AND ?"_s, {dataSql(p.inicio), dataSql(p.fim)});
        return true;
    }
    const texto::FiltroData r = db::MONTAR_FILTRO_DATA(q, coluna, e, hoje);
    if (r == texto::FiltroData::Recusado)
        throw DataRecusada();
    return r == texto::FiltroData::Aplicado;
}

std::vector<ColunaData> colunasDoLado(Lado lado)
{
    std::vector<ColunaData> r;
    for (ColunaData c : kColunas)
        if (lancamentos::ladoTemColuna(lado, c))
            r.push_back(c);
    return r;
}

bool condicoesNotaFinanceiro(db::Consulta &q, const FiltroFinanceiro &f, const QString &alias)
{
    // Number, date, model, the note's date under the date filter and, for
    // receivables, its exit control.
    const QString a = db::exigirIdentificador(alias);
    const bool receber = f.lado == Lado::Receber;
    const qsizetype antes = q.sql().size();
    condicao(q, u"AND "_s + a + u".NR_NFFat = ?"_s, f.nrNota);
    condicao(q, u"AND "_s + a + u".DT_NFFat = ?"_s, f.dataNota);
    condicao(q, u"AND "_s + a + u".mDFat = ?"_s, f.modeloNota);
    if (f.janela == db::Janela::Tudo && f.data && f.data->coluna == ColunaData::NotaFatura
        && lancamentos::ladoTemColuna(f.lado, f.data->coluna))
        condicaoDataFinanceiro(q, a + u".DT_NFFat"_s, f.data->entradas, f.hoje);
    if (receber) {
        condicao(q, u"AND "_s + a + u".IDtCTRLS = ?"_s, f.tipoCtrls);
        condicao(q, u"AND "_s + a + u".NR_CTRLS = ?"_s, f.nrCtrls);
        condicao(q, u"AND "_s + a + u".NR_ERM = ?"_s, f.nrErm);
    }
    return q.sql().size() != antes;
}

void condicoesFinanceiro(db::Consulta &q, const FiltroFinanceiro &f, Baixas baixas)
{
    const Tabelas t = tabelas(f.lado);
    const bool receber = f.lado == Lado::Receber;
    const bool pagas = f.situacao != Situacao::Pendentes;
    const bool juntas = baixas == Baixas::Juntas;
    const std::optional<FiltroData> data =
        f.janela == db::Janela::Tudo && f.data && lancamentos::ladoTemColuna(f.lado, f.data->coluna) ? f.data
                                                                                                      : std::nullopt;

    // Open receivables reach 799, open payables 750; paid titles start at 930.
    if (f.situacao == Situacao::Pendentes)
        q.add(u"AND A1.SPS <= ?"_s, {receber ? 799 : 750});
    else if (f.situacao == Situacao::Pagas)
        q.add(u"AND A1.SPS >= ?"_s, {930});

    partes::condicaoParte(q, f.parte);

    // The posting's fiscal note: all its conditions on one note.
    Existe nota(QStringLiteral("SELECT 1 FROM %1 NF WHERE NF.%2 = A.%2").arg(t.nota, t.nrLancamento));
    if (condicoesNotaFinanceiro(nota.sub(), f, u"NF"_s))
        nota.marcar();
    nota.fechar(q);

    // The title's settlements, when the statement does not join them.
    Existe baixa(QStringLiteral("SELECT 1 FROM %1 PB%3 WHERE PB.%2 = A1.%2 AND PB.SIT_REG = 'E'")
                     .arg(t.baixa, t.chave,
                          pagas && (f.valorPago || f.dataPago)
                              ? u" JOIN fin_conta_opcx_baixa BX1 ON BX1.nBAIXA = PB.nBAIXA"_s
                              : QString()));

    if (f.janela != db::Janela::Tudo) {
        db::condicaoJanela(q, f.janela, u"A1"_s, f.hoje);
    } else if (data) {
        switch (data->coluna) {
        case ColunaData::Emissao: condicaoDataFinanceiro(q, u"A1.DT_EM"_s, data->entradas, f.hoje); break;
        case ColunaData::Ppgto: condicaoDataFinanceiro(q, u"A1.DT_PPGTO"_s, data->entradas, f.hoje); break;
        case ColunaData::Vencimento: condicaoDataFinanceiro(q, u"A1.DT_VCTO"_s, data->entradas, f.hoje); break;
        case ColunaData::NotaFiscal: condicaoDataFinanceiro(q, u"A.DT_DF"_s, data->entradas, f.hoje); break;
        case ColunaData::Duplicata: condicaoDataFinanceiro(q, u"A1.DT_DUPLI"_s, data->entradas, f.hoje); break;
        case ColunaData::NotaFatura: break; // with the note above
        case ColunaData::Pagamento:
            if (juntas) {
                condicaoDataFinanceiro(q, u"P.DT_PAGO"_s, data->entradas, f.hoje);
            } else if (condicaoDataFinanceiro(baixa.sub(), u"PB.DT_PAGO"_s, data->entradas, f.hoje)) {
                baixa.marcar();
            }
            break;
        }
    }

    if (f.nrLancamento)
        q.add(u"AND A1."_s + t.nrLancamento + u" = ?"_s, {*f.nrLancamento});
    if (f.nrParcela)
        q.add(u"AND A1."_s + t.chave + u" = ?"_s, {*f.nrParcela});
    if (f.valorSemTitulo || (pagas && f.valorPagoSemBaixa))
        q.add(u"AND 1 = 0"_s);
    else if (f.valor)
        q.add(u"AND A1."_s + t.valor + u" = ?"_s, {f.valor->paraBanco()});
    condicao(q, u"AND A1.DT_EM = ?"_s, f.emissao);
    condicao(q, u"AND A1.DT_VCTO = ?"_s, f.vencimento);
    condicao(q, u"AND A.CE = ?"_s, f.empresa);
    condicao(q, u"AND A1.fOPFI = ?"_s, f.formaOpfi);
    // The instalment carries its form; the form names its type.
    condicao(q, u"AND A1.fOPFI IN (SELECT F.fOPFI FROM finztr_opfi_FORMA F WHERE F.tOPFI = ?)"_s, f.tipoOpfi);
    condicao(q, u"AND A1.OPFI = ?"_s, f.opfi);

    // The paid value and date are the settlement operation's, reached through the
    // title's settlement; the operation of the settlement too must be the chosen one.
    if (pagas) {
        if (juntas && (f.valorPago || f.dataPago)) {
            db::Consulta bx(u"AND EXISTS (SELECT 1 FROM fin_conta_opcx_baixa BX1 WHERE BX1.nBAIXA = P.nBAIXA"_s);
            if (f.valorPago)
                bx.add(u"AND BX1.vTotPAGO = ?"_s, {f.valorPago->paraBanco()});
            condicao(bx, u"AND BX1.DT_PAGO = ?"_s, f.dataPago);
            q.add(bx.sql() + u')', bx.parametros());
        } else if (!juntas) {
            if (f.valorPago)
                baixa.add(u"AND BX1.vTotPAGO = ?"_s, {f.valorPago->paraBanco()});
            condicao(baixa, u"AND BX1.DT_PAGO = ?"_s, f.dataPago);
        }
        if (f.opfi) {
            if (juntas)
                q.add(u"AND P.OPFI = ?"_s, {*f.opfi});
            else
                baixa.add(u"AND PB.OPFI = ?"_s, {*f.opfi});
        }
    }
    baixa.fechar(q);

    condicao(q, u"AND A.CCSP = ?"_s, f.ccsp);
    // The classification of the posting's statistics code: the codes its revenue
    // or expense code carries (cost centre, collection class or expense class).
    Existe classe(receber ? u"SELECT 1 FROM adm_estatistica AE JOIN adm_estatistica_receita_reccod D ON D.cCR = AE.cCR "
                            "WHERE AE.CCSP = A.CCSP"_s
                          : u"SELECT 1 FROM adm_estatistica AE JOIN adm_estatistica_despesa_despcod D ON D.TPD = AE.TPD "
                            "WHERE AE.CCSP = A.CCSP"_s);
    condicao(classe, u"AND D.CCC = ?"_s, f.centroCusto);
    if (receber) {
        condicao(classe, u"AND D.cCR = ?"_s, f.reccod);
        condicao(classe, u"AND D.CAR = ?"_s, f.arrecadacao);
    } else {
        condicao(classe, u"AND D.TPD = ?"_s, f.despcod);
        condicao(classe, u"AND D.cGD = ?"_s, f.gasto);
    }
    classe.fechar(q);

    // The posting's billing record.
    if (receber) {
        Existe fat(u"SELECT 1 FROM fatlog_faturamento FT WHERE FT.NR_RECEITA = A.NR_RECEITA"_s);
        condicao(fat, u"AND FT.IDtFat = ?"_s, f.tipoFaturamento);
        condicao(fat, u"AND FT.nFat = ?"_s, f.nrFaturamento);
        fat.fechar(q);
    }

    condicao(q, u"AND A1.SPS = ?"_s, f.status);
}

void ordenarFinanceiro(db::Consulta &q, const FiltroFinanceiro &f)
{
    const Tabelas t = tabelas(f.lado);
    const bool porLancamento = f.lado == Lado::Receber ? f.ordem == u"Nr Receita" : f.ordem == u"Nr Despesa";
    if (porLancamento)
        q.add(u"ORDER BY A1."_s + t.nrLancamento + u", A1."_s + t.chave);
    else
        ui::ordenarGridLancamentos(q, tipoDoLado(f.lado), f.ordem);
}

} // namespace arv::relatorios::financeiro
