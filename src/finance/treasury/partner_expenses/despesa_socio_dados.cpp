/*
 * Looks up the codes, names, rates and XML instalments behind an expense, checks an XML instalment
 * against the payment entered, and hands the finished expense to the ledger engine. The lookups
 * read through db::lerEm, while the commission query and the save run on the caller's connection.
 * A lookup that finds no row answers with nullopt, an empty text or an empty list, and the caller
 * decides what that means. The rate rounding, the role mapping and the instalment check touch no
 * database and depend on their arguments alone.
 */
#include "finance/treasury/partner_expenses/despesa_socio_dados.h"

#include "core/db/conexao.h"
#include "core/db/leitura.h"
#include "core/db/passo_gravacao.h"
#include "core/text/arredondamento.h"
#include "finance/ledger/nomes_escritores.h"

#include <map>

namespace arv::tesouraria::despesa_socio {

namespace {

// The name given to every db::lerEm call here; functions that take a db::Conexao do not use it.
const QString kArventis = QStringLiteral("ARVENTIS");

// Turns a field into a code. A null field and a text that is no 32-bit integer both give nullopt,
// so callers cannot tell them apart.
std::optional<qint32> codigo(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    bool ok = false;
    // toInt answers 0 on failure, so without ok a bad text would pass for code 0.
    const qint32 v = c->toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

} // namespace

// The comparison is exact, accent and capitals included. IDtDespesa and tipo keep the defaults of
// Comissao, so only the class and the two codes are set here.
std::optional<Comissao> comissaoDoCargo(const QString &cargo)
{
    Comissao c;
    if (cargo == u"TÉCNICO") {
        c.classe = QStringLiteral("SERVIÇO");
        c.codigo1 = 2;
        c.codigo2 = 2;
        return c;
    }
    if (cargo == u"VENDEDOR") {
        c.classe = QStringLiteral("VENDA");
        c.codigo1 = 1;
        c.codigo2 = 1;
        return c;
    }
    return std::nullopt;
}

std::optional<Comissao> classificarComissao(db::Conexao &c, qint32 cf)
{
    // Nullopt covers two cases: no active, live row for this CF, and a role that carries no
    // commission.
    const std::optional<QString> cargo =
        c.valor(QStringLiteral("SELECT CARGO FROM SIS_FUNCIONARIO WHERE CF = ? AND STATUS = 'A' AND SIT_REG = 'E' LIMIT 1"), {cf});
    return cargo ? comissaoDoCargo(*cargo) : std::nullopt;
}

std::optional<Moeda> lerMoeda(const QString &nome)
{
    // When several live currencies share the name, the lowest cMO wins, so repeated reads pick the
    // same one.
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT cMO, SIGLA, INDICE FROM fin_moeda WHERE MOEDA_ORIGINAL = ? AND SIT_REG = 'E' "
                               "ORDER BY cMO LIMIT 1"),
        {nome});
    if (r.vazio())
        return std::nullopt;
    Moeda m;
    m.cMO = static_cast<qint32>(r.primeira().inteiro(u"cMO"));
    m.sigla = r.primeira().texto(u"SIGLA");
    // The rate may be absent although the currency exists; callers must test indice apart from the
    // result itself.
    m.indice = r.primeira().taxa(u"INDICE");
    return m;
}

texto::Taxa taxaDuasCasas(texto::Taxa t)
{
    // Ten-thousandths to hundredths, half away from zero, back to ten-thousandths.
    const qint64 v = t.dezMilesimos();
    // Integer division cuts toward zero, so the 50 takes the sign of v. 12345 gives 12395 / 100 =
    // 123, 12350 gives 124, and -12350 gives -124; times 100 they become 12300, 12400 and -12400.
    const qint64 centesimos = (v >= 0 ? v + 50 : v - 50) / 100;
    return texto::Taxa::deDezMilesimos(centesimos * 100);
}

QString textoTaxa(texto::Taxa t)
{
    // Borrows the money format for its two decimals. The rounded rate is a multiple of 100, so the
    // division is exact: 12345 becomes 12300, then 123 cents, shown as one unit and 23 hundredths.
    return texto::Dinheiro::deCentavos(taxaDuasCasas(t).dezMilesimos() / 100).formatar();
}

std::optional<qint32> tipoDespesaDoNome(const QString &nome)
{
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT IDtDESPESA FROM fin_despesa_idtipo WHERE DESPESA = ? AND SIT_REG = 'E' LIMIT 1"), {nome});
    return r.vazio() ? std::nullopt : codigo(r.primeira().campo(u"IDtDESPESA"));
}

QString nomeDoTipoDespesa(qint32 idtDespesa)
{
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT DESPESA FROM fin_despesa_idtipo WHERE IDtDESPESA = ? AND SIT_REG = 'E' LIMIT 1"),
        {idtDespesa});
    return r.vazio() ? QString() : r.primeira().texto(u"DESPESA");
}

std::optional<qint32> estatisticaDoNome(const QString &nome, qint32 pse)
{
    // The name is looked up within one PSE, and the lowest CCSP wins among duplicates.
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT CCSP FROM adm_estatistica WHERE NOME_CCSP = ? AND PSE = ? "
                                                     "AND SIT_REG = 'E' ORDER BY CCSP LIMIT 1"),
                                      {nome, pse});
    return r.vazio() ? std::nullopt : codigo(r.primeira().campo(u"CCSP"));
}

std::vector<ContaCorrente> contasCorrentes()
{
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT RAZAO_SOCIAL, CRS FROM fin_ctacc_cadastro WHERE SIT_REG = 'E' "
                                                     "AND RAZAO_SOCIAL IS NOT NULL ORDER BY RAZAO_SOCIAL, CRS"));
    std::vector<ContaCorrente> contas;
    // An account without a readable CRS stays in the list with 0 as its party.
    for (const db::Linha &l : r)
        contas.push_back({l.texto(u"RAZAO_SOCIAL"), codigo(l.campo(u"CRS")).value_or(0)});
    return contas;
}

std::vector<ParcelaXml> parcelasDoXml(qint32 vnrxml)
{
    // The left join keeps an instalment whose OPFI has no match in FINZTR_OPFI; an inner join
    // would drop it from the list and falsify the count of instalments.
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT A.NR_PAR, A.nDup, A.dVenc, A.vDup, A.TIPO_OPFI, A.FORMA_OPFI, A.ITEM, A.SPS, "
                       "B.OPERACAO_FINANCEIRA FROM XML_COBRANCA_DETALHE A "
                       "LEFT JOIN FINZTR_OPFI B ON B.Opfi = A.OPFI WHERE A.VNRXML = ? ORDER BY A.ITEM"),
        {vnrxml});
    std::vector<ParcelaXml> parcelas;
    for (const db::Linha &l : r) {
        ParcelaXml p;
        p.NR_PAR = l.texto(u"NR_PAR");
        p.nDup = l.texto(u"nDup");
        p.dVenc = l.data(u"dVenc");
        p.vDup = l.dinheiro(u"vDup");
        p.TIPO_OPFI = l.texto(u"TIPO_OPFI");
        p.FORMA_OPFI = l.texto(u"FORMA_OPFI");
        p.OPERACAO_FINANCEIRA = l.texto(u"OPERACAO_FINANCEIRA");
        p.ITEM = codigo(l.campo(u"ITEM"));
        p.SPS = codigo(l.campo(u"SPS"));
        parcelas.push_back(p);
    }
    return parcelas;
}

bool xmlTodoLancado(qint32 vnrxml)
{
    // Searches for one instalment not yet posted. SPS IS NULL needs its own test because NULL <>
    // 729 is not true in SQL, and such a row would be missed. 729 is the same mark
    // ParcelaXml::lancada tests.
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT 1 FROM XML_COBRANCA_DETALHE WHERE VNRXML = ? "
                                                     "AND (SPS IS NULL OR SPS <> 729) LIMIT 1"),
                                      {vnrxml});
    return r.vazio();
}

// Works on the count first, then on the operation type, then on the due date, and returns at the
// first finding. The due date is compared only for a single instalment; with several, only count
// and type are looked at.
ConferenciaXml conferirParcelaXml(int itens, const QString &tpar, const QString &tipoOpfi,
                                  const QString &vencimentoXml, const QString &vencimentoDigitado)
{
    ConferenciaXml r;
    if (itens > 1) {
        // The count is compared as text: with 3 instalments "3" agrees, but "03" or " 3" does not.
        if (tpar != QString::number(itens)) {
            r.mensagem = QStringLiteral("O NUMERO DE PARCELAS DA NOTA FISCAL-> ") + QString::number(itens)
                + QStringLiteral(" E DIFERENTE DO NUMERO DE PARCELAS DA ORDEM DE COMPRA-> ") + tpar
                + QStringLiteral(" - POR FAVOR REGULARIZE A ORDEM DE COMPRA PARA PODER PROSSEGUIR COM O PROCESSO");
            return r;
        }
        // These three types do not fit an invoice split into several instalments, so they are
        // reported even though the counts agree.
        if (tipoOpfi == u"CORTESIA" || tipoOpfi == u"A PRAZO" || tipoOpfi == u"A VISTA") {
            r.informacao = true;
            r.mensagem = QStringLiteral("ESTA FORMA DE PAGAMENTO ===> ") + tipoOpfi
                + QStringLiteral(" <=== ESTA ERRADA ,VOCE TEM MAIS DE UM ITEM DE FATURAMENTO ,NÃO PODE UTILIZAR ESTA "
                                 "OPERAÇÃO FINANCEIRA,POR FAVOR SOLICITE AO DEPTO FINANCEIRO A CORREÇÃO DA FORMA DE "
                                 "PAGAMENTO DA ORDEM DE COMPRA ,POIS A INFORMAÇÃO DESTA NÃO CONFERE COM A DO DOCUMENTO "
                                 "FISCAL-UTILIZE A OPÇÃO MANUTENÇÃO PARA ALTERAR A INFORMAÇÃO ");
        }
        return r;
    }
    // Reached with one instalment or none, the mirror case: types meant for several instalments
    // are reported.
    if (tipoOpfi == u"FINANCIAMENTO" || tipoOpfi == u"PARCELADO") {
        r.informacao = true;
        r.mensagem = QStringLiteral("ESTA FORMA DE PAGAMENTO ESTA ERRADA ,VOCE TEM APENAS UM ITEM DE FATURAMENTO ,NÃO "
                                    "PODE UTILIZAR ESTA OPERAÇÃO FINANCEIRA");
        return r;
    }
    if (vencimentoXml.isEmpty()) {
        r.liberarVencimento = true;
        return r;
    }
    r.mostrarVencimento = true;
    // Compared as text, so both dates must come in the same format; "1/3" and "01/03" would count
    // as different.
    if (vencimentoDigitado != vencimentoXml)
        r.mensagem = QStringLiteral("A DATA DE VENCIMENTO DA ORDEM DE COMPRA ==> ") + vencimentoDigitado
            + QStringLiteral(" <== E DIFERENTE DA DATA DO DOCUMENTO FISCAL ==> ") + vencimentoXml
            + QStringLiteral(" <== PORTANTO ,POR FAVOR VERIFIQUE A ORDEM DE COMPRA ,E CORRIGA A INFORMAÇÃO PARA "
                             "ENTRAR COM O DOCUMENTO");
    return r;
}

namespace {

// The partners' expense screen, and the tags and names its two writers record a
// failure under; the expense's launch record is written by the expense writer.
constexpr qint32 kFormularioSocio = 492;

// Maps each engine writer to the tag and name its failure is recorded under. The launch record and
// the expense share one entry, while the bills have their own tag.
std::map<lancamentos::Escritor, lancamentos::NomeDoEscritor> nomesDaDespesa()
{
    using lancamentos::Escritor;
    auto n = [](const char *etiqueta, const char *nome) {
        return lancamentos::NomeDoEscritor{QString::fromLatin1(etiqueta), QString::fromLatin1(nome)};
    };
    return {
        {Escritor::RegistroDespesa, n("F-0492-00021", "GRAVAR_FIN_DESPESA ")},
        {Escritor::Despesa, n("F-0492-00021", "GRAVAR_FIN_DESPESA ")},
        {Escritor::Duplicata, n("F-0492-00023", "GRAVAR_FIN_DESPESA_DUPLICATA ")},
    };
}

} // namespace

lancamentos::Conclusao gravarDespesa(db::Conexao &c, const lancamentos::Lancamento &l, const db::Sessao &s)
{
    // The engine writes the expense and its bills in one transaction on c.
    db::PassoDaGravacao passo(kFormularioSocio);
    // Declared after passo and built on it, so it is destroyed first; both live until concluir has
    // returned, which keeps the names in force for the whole save.
    const lancamentos::NomesDosEscritores nomes(passo, nomesDaDespesa());
    return passo.salvar([&] { return lancamentos::concluir(c, l, s); });
}

} // namespace arv::tesouraria::despesa_socio
