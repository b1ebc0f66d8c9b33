#include "finance/ledger/motor.h"
#include "finance/ledger/nomes_escritores.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"
#include "core/db/passo_atual.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/numero_texto.h"
#include "finance/ledger/ajuste.h"
#include "finance/ledger/antigo.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/pagamento_composto.h"
#include "finance/ledger/parcelas.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/tarifa_ted.h"
#include "finance/ledger/valores.h"

#include <algorithm>
#include <utility>

namespace arv::lancamentos {

namespace v = valores;
using texto::Dinheiro;

namespace {

constexpr int kLarguraDocumento = 60;
constexpr int kLarguraObservacao = 255;
constexpr int kLarguraObservacaoFatura = 80;
constexpr int kLarguraCtrle = 30;
constexpr int kLarguraNumeroDocumento = 20;

// Origin codes of a posting of this screen.
constexpr qint32 kOrigemReceita = 6;
constexpr qint32 kOrigemReceitaCambio = 2;
using tarifa_ted::kOrigemDespesa;
using tarifa_ted::kEstatisticaTarifa;
using tarifa_ted::kTipoDespesaTarifa;

using detalhe::Recusa;

db::Valor empresa(const db::Sessao &s)
{
    return v::codigoOuNulo(s.cRSS);
}

bool processoCambio(qint32 prc)
{
    return prc >= processo::Cambio1 && prc <= processo::Cambio3;
}

bool etapaFilial(qint32 pse)
{
    return pse == etapa::ReceitaNFe || pse == etapa::ReceitaNFSe || pse == etapa::ReceitaFilial;
}

bool gratuito(const Lancamento &l)
{
    return l.cortesia() || l.OPFI == operacao::Cortesia;
}

// The amount the posting carries as typed, or at the rate when the screen asks so
// (0 for a courtesy).
Dinheiro valorDoLancamento(const Lancamento &l)
{
    if (gratuito(l))
        return Dinheiro();
    const Dinheiro valor = l.valor.value_or(Dinheiro());
    return l.valorNaTaxa ? converter(valor, l.CFMO) : valor;
}

// CALCULAR_VALORDESPESA: the value step of an expense: the amount the posting
// carries, as above.
Dinheiro CALCULAR_VALORDESPESA(const Lancamento &l)
{
    return valorDoLancamento(l);
}

// The settlement's text: the party, or the batch label when paying several slips.
QString textoDaBaixa(const Lancamento &l)
{
    if (!l.razaoSocial.isEmpty())
        return l.razaoSocial;
    if (l.PSE == etapa::VariosBoletos)
        return l.razaoSocialLote;
    return {};
}

// The first bill a batch names more than once; a bill is paid once.
std::optional<qint32> duplicataRepetida(const std::vector<BoletoLote> &lote)
{
    std::vector<qint32> vistas;
    for (const BoletoLote &b : lote) {
        if (std::find(vistas.begin(), vistas.end(), b.NR_DUPLICATA) != vistas.end())
            return b.NR_DUPLICATA;
        vistas.push_back(b.NR_DUPLICATA);
    }
    return std::nullopt;
}

db::Aviso avisoDoLote(const TituloRecusado &r)
{
    return r.localizado ? mensagens::duplicataNaoAberta(r.numero) : mensagens::duplicataNaoLocalizada(r.numero);
}

// The base of the term's days: the fiscal document's date, else the session date.
QDate baseDosPrazos(const Lancamento &l, const db::Sessao &s)
{
    return l.DT_DF.isValid() ? l.DT_DF : s.data;
}

// A courtesy's bills read no term: the first of several falls due on the session date.
void vencimentoDaCortesia(TabelaParcelas &t, const Codigo &OPFI, const QDate &sessao)
{
    if (OPFI == operacao::Cortesia && t.parcelas.size() > 1)
        t.parcelas.front().vencimento = sessao;
}

// Every amount of the posting must fit its money column, the posting's value
// also in the local currency: the server would refuse it in the middle of the
// conclusion.
bool valoresCabemNasColunas(const Lancamento &l)
{
    const auto cabe = [](const std::optional<Dinheiro> &v) { return !v || texto::cabeNaColuna(*v); };
    if (!cabe(l.valor) || !cabe(l.valorPagar) || !cabe(l.valorDado) || !cabe(l.trocoDado) || !cabe(l.valorPago)
        || !cabe(l.valorTotal) || !cabe(l.valorLancado) || !cabe(l.valorAberto))
        return false;
    for (const BoletoLote &b : l.lote)
        if (!texto::cabeNaColuna(b.valorPago))
            return false;
    if (l.valor && l.CFMO) {
        // In 128 bits: the product of the widest amount and rate does not fit 64.
        const __int128 convertido = static_cast<__int128>(l.valor->centavos()) * l.CFMO->dezMilesimos();
        const __int128 limite = static_cast<__int128>(texto::kMaiorValorColuna.centavos()) * 10000;
        if (convertido > limite || convertido < -limite)
            return false;
    }
    return true;
}

class Motor {
public:
    Motor(db::Conexao &c, const Lancamento &l, const db::Sessao &s) : c_(c), l_(l), s_(s) {}

    Conclusao concluir(Botao botao)
    {
        // A run again of the save forgets the writer the last run stopped in.
        if (NomesDosEscritores *n = NomesDosEscritores::atuais())
            n->recomecar();
        exigirValoresNasColunas();
        if (l_.despesa() && l_.parcelasDoXml && botao == Botao::Concluir)
            return concluirDespesaXml();
        if (l_.loteBoletos() && botao == Botao::Encerrar)
            pagarLoteComposto();
        else if (l_.loteBoletos())
            pagarLote();
        else if (botao == Botao::Encerrar)
            encerrarComposto();
        else if (l_.despesa())
            concluirDespesa();
        else
            concluirReceita();
        r_.gravada = true;
        return std::move(r_);
    }

    // The older save of a collection: revenue, invoices, and per invoice the older
    // payment writer of its kind of money.
    Conclusao salvarCobranca(const PagamentoAntigo &pg, db::PassoAtual &passo)
    {
        // A run again of the save forgets the writer the last run stopped in.
        passo = {};
        exigirValoresNasColunas();
        const std::optional<PrazoParcelas> prazo = prazoDe(l_.pOPFI, l_.prazo);
        const TabelaParcelas parcelas = parcelasDoLancamento(prazo);
        r_.SPS = statusDaConclusao(l_);
        gravarCabecalhoReceita(r_.SPS, l_.NR_CTRLE, prazo);
        const QString meio = pg.meio;
        const std::vector<TituloConcluido> faturas = gravarFaturas(parcelas.parcelas, r_.SPS);
        for (size_t i = 0; i < faturas.size(); ++i) {
            const Parcela &p = parcelas.parcelas[i];
            TituloConcluido t = faturas[i];
            // The older reversal finds the invoice's revenue and kind of money by these.
            c_.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET OPERACAO_FINANCEIRA = ? WHERE NR_FATURA = ?"),
                        {db::textoOuNulo(meio), t.numero});
            c_.executar(QStringLiteral("INSERT INTO FIN_RECEITA_RELCREDITO (NR_FATURA, NR_RECEITA, SIT_REG) "
                                       "VALUES (?, ?, 'E')"),
                        {t.numero, r_.numero});
            if (meio == u"CARTAO CREDITO" || meio == u"CARTAO DEBITO") {
                CartaoReceber k = pg.cartao;
                k.operacao = meio;
                k.valor = t.valor;
                k.parcela = p.numero;
                k.parcelas = 1;
                k.NR_FATURA = t.numero;
                k.vencimento = t.vencimento;
                const db::NoPasso no(passo, "F-0434-00038", "GRAVAR_FIN_CTACCDEBITOCREDITO");
                GRAVAR_FIN_CTACCDEBITOCREDITO(c_, k);
            } else if (meio == u"ACERTO") {
                PendenciaAcerto pd = pg.pendencia;
                pd.NR_PDCIA.reset();
                pd.NR_FATURA = t.numero;
                pd.valor = t.valor;
                pd.vencimento = t.vencimento;
                const db::NoPasso no(passo, "F-0434-00029", "GRAVAR_FIN_AF_PDCIA");
                GRAVAR_FIN_AF_PDCIA(c_, pd);
            } else if (meio == u"DINHEIRO") {
                MovimentoCaixa m;
                m.contaInterna = pg.contaInterna;
                m.NR_OPCXA = pg.NR_OPCXA;
                m.data = l_.pagamento.isValid() ? l_.pagamento : s_.data;
                m.tipoRazao = l_.tipoRazao;
                m.CRS = l_.CRS;
                m.valor = t.valor;
                m.NR_FATURA = t.numero;
                m.documento = l_.documento;
                m.observacao = l_.observacao;
                m.operacao = meio;
                m.NR_CHQ = pg.NR_CHQ;
                {
                    const db::NoPasso no(passo, "F-0434-00030", "GRAVAR_FIN_CTACXA");
                    GRAVAR_FIN_CTACXA(c_, m);
                }
                const db::NoPasso no(passo, "F-0434-00031", "GRAVAR_FIN_CTACXA_SALDO");
                GRAVAR_FIN_CTACXA_SALDO(c_, pg.contaInterna, t.valor, meio);
            } else if (meio == u"ESPECIAL" || meio == u"ANTECIPADO" || meio == u"CREDITO C.CORRENTE"
                       || meio == u"BOLETO BANCARIO" || meio == u"CONTRA RECIBO") {
                const db::NoPasso no(passo, "F-0242-00073", "GRAVAR_FIN_OPFI_BOLETO");
                GRAVAR_FIN_OPFI_BOLETO(c_, pg.boleto, s_);
            }
            r_.titulos.push_back(t);
        }
        r_.gravada = true;
        return std::move(r_);
    }

    // An expense whose bills follow a received XML's instalments, or the count.
    Conclusao concluirDespesaXml()
    {
        exigirValoresNasColunas();
        const std::optional<PrazoParcelas> prazo = prazoDe(l_.pOPFI, l_.prazo);
        r_.SPS = statusDaConclusao(l_.natureza, false, {}, {});
        if (l_.PSE != etapa::XmlParcelas && !l_.parcelasDoXml) {
            const TabelaParcelas parcelas = parcelasDoLancamento(prazo);
            gravarCabecalhoDespesa(r_.SPS, prazo);
            r_.titulos = gravarDuplicatas(parcelas.parcelas, l_.fOPFI, l_.OPFI, r_.SPS);
            r_.gravada = true;
            return std::move(r_);
        }
        if (!l_.valor)
            throw Recusa{mensagens::semValor()};
        const db::Resultado xml = l_.VNRXML
            ? c_.consultar(QStringLiteral("SELECT DT_VCTO, vDup, ITEM FROM XML_COBRANCA_DETALHE WHERE VNRXML = ? "
                                          "ORDER BY ITEM"),
                           {*l_.VNRXML})
            : db::Resultado();
        gravarCabecalhoDespesa(r_.SPS, prazo);
        const int total = l_.TPAR < 1 ? 1 : l_.TPAR;
        const std::vector<Dinheiro> partes = dividirValor(converter(*l_.valor, l_.CFMO), std::max(1, xml.linhas()));
        int i = 0;
        for (const db::Linha &linha : xml) {
            Parcela p;
            p.numero = static_cast<int>(linha.inteiro(u"ITEM"));
            // The partners' expense names each bill by the XML's own item number.
            p.rotulo = l_.parcelasDoXml ? QString::number(p.numero) : rotuloParcela(p.numero, total);
            // An XML instalment without a due date falls due on the session date.
            const QDate vencimento = v::dataDoBanco(linha.campo(u"DT_VCTO"));
            p.vencimento = vencimento.isValid() ? vencimento : s_.data;
            const std::optional<Dinheiro> vDup = v::dinheiroDoBanco(linha.campo(u"vDup"));
            // The partners' expense takes each instalment's own value at the rate and
            // shares nothing out of the expense: an instalment without a value is a
            // bill of nothing, and the others keep theirs.
            if (l_.parcelasDoXml)
                p.valor = vDup && !gratuito(l_) ? converter(*vDup, l_.CFMO) : Dinheiro();
            else
                p.valor = vDup.value_or(partes[static_cast<size_t>(i)]);
            r_.titulos.push_back(gravarDuplicata(p, l_.fOPFI, l_.OPFI, r_.SPS));
            ++i;
        }
        r_.gravada = true;
        return std::move(r_);
    }

private:
    // ---- checks ----

    void exigirValoresNasColunas() const
    {
        if (!valoresCabemNasColunas(l_))
            throw Recusa{mensagens::valorAcimaDoLimite()};
    }

    std::optional<PrazoParcelas> prazoDe(const Codigo &pOPFI, const QString &nome)
    {
        return lerPrazo(c_, pOPFI, nome);
    }

    TabelaParcelas parcelasDoLancamento(const std::optional<PrazoParcelas> &prazo)
    {
        if (!l_.valor)
            throw Recusa{mensagens::semValor()};
        const Dinheiro total = gratuito(l_) ? Dinheiro() : converter(*l_.valor, l_.CFMO);
        TabelaParcelas t =
            calcularParcelas(total, l_.TPAR, prazo, l_.vencimento, baseDosPrazos(l_, s_), l_.vencimentosMensais);
        if (!t.ok())
            throw Recusa{*t.recusa};
        return t;
    }

    // One bill for the whole value at the rate, due on the posting's due date.
    TabelaParcelas tituloUnico() const
    {
        if (!l_.valor)
            throw Recusa{mensagens::semValor()};
        Parcela p;
        p.numero = 1;
        p.rotulo = rotuloParcela(1, 1);
        p.valor = gratuito(l_) ? Dinheiro() : converter(*l_.valor, l_.CFMO);
        p.vencimento = l_.vencimento;
        TabelaParcelas t;
        t.parcelas.push_back(p);
        return t;
    }

    // TPAR bills (at least one) splitting the value at the rate, all due on the
    // posting's due date.
    TabelaParcelas parcelasNoVencimento() const
    {
        if (!l_.valor)
            throw Recusa{mensagens::semValor()};
        const int total = std::max(1, l_.TPAR);
        const std::vector<Dinheiro> partes =
            dividirValor(gratuito(l_) ? Dinheiro() : converter(*l_.valor, l_.CFMO), total);
        TabelaParcelas t;
        for (int i = 0; i < total; ++i) {
            Parcela p;
            p.numero = i + 1;
            p.rotulo = rotuloParcela(p.numero, total);
            p.valor = partes[static_cast<size_t>(i)];
            p.vencimento = l_.vencimento;
            t.parcelas.push_back(p);
        }
        return t;
    }

    // The caller's own bills, in order.
    TabelaParcelas parcelasFixas() const
    {
        TabelaParcelas t;
        const int total = static_cast<int>(l_.parcelasFixas.size());
        for (int i = 0; i < total; ++i) {
            Parcela p;
            p.numero = i + 1;
            p.rotulo = rotuloParcela(p.numero, total);
            p.valor = l_.parcelasFixas[static_cast<size_t>(i)].valor;
            p.vencimento = l_.parcelasFixas[static_cast<size_t>(i)].vencimento;
            t.parcelas.push_back(p);
        }
        return t;
    }

    void exigirConta(const Codigo &cCTA)
    {
        if (!cCTA || *cCTA == 0)
            throw Recusa{mensagens::semConta()};
    }

    // ---- expense ----

    void concluirDespesa()
    {
        const std::optional<PrazoParcelas> prazo = prazoDe(l_.pOPFI, l_.prazo);
        TabelaParcelas parcelas = !l_.parcelasFixas.empty() ? parcelasFixas()
                                  : l_.tituloUnico           ? tituloUnico()
                                  : l_.vencimentoUnico       ? parcelasNoVencimento()
                                                             : parcelasDoLancamento(prazo);
        if (l_.parcelasFixas.empty() && !l_.tituloUnico && !l_.vencimentoUnico)
            vencimentoDaCortesia(parcelas, l_.OPFI, s_.data);
        if (l_.pagarAgora)
            exigirConta(l_.cCTA);
        r_.SPS = statusDaConclusao(l_);

        gravarCabecalhoDespesa(r_.SPS, prazo);
        std::vector<TituloConcluido> titulos = gravarDuplicatas(parcelas.parcelas, l_.fOPFI, l_.OPFI, r_.SPS);
        if (l_.pagarAgora)
            baixarTodosAgora(titulos, Lado::Pagar);
        r_.titulos.insert(r_.titulos.end(), titulos.begin(), titulos.end());
        if (l_.PRC == processo::DespesaFiscal)
            gravarVinculosFiscais();
    }

    // The launch record first, then the header; each points at the other.
    void gravarCabecalhoDespesa(qint32 sps, const std::optional<PrazoParcelas> &prazo,
                                std::optional<Dinheiro> valorDoCabecalho = std::nullopt)
    {
        const Dinheiro valor = valorDoCabecalho ? *valorDoCabecalho : CALCULAR_VALORDESPESA(l_);
        comoEscritor(Escritor::RegistroDespesa, [&] {
            const db::Valor zero = l_.registro && l_.registro->comTotais ? db::Valor(0) : db::Valor::nulo();
            if (l_.registro)
                c_.executar(QStringLiteral("INSERT INTO FIN_DESPESA_ARQLDESP (NR_DESPESA, IDtDESPESA, vTotLDesp, vTotServ, "
                                           "vTotVda, vTotTransp, vTotEntrega, vTotSegurado, vTotOutros, cMO, CFMO, DOCUMENTO, "
                                           "CTRLE, NR_CTRLE, IDmDF, NR_DF, DT_DF, CUS, DT_EM, HR_EM, PSE, SIT_REG) "
                                           "VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                            {l_.registro->IDtDESPESA, v::dinheiro(valor), zero, zero, zero, zero, zero,
                             l_.registro->comTotais ? v::dinheiro(valor) : db::Valor::nulo(), v::codigo(l_.cMO),
                             v::taxa(l_.CFMO), v::texto(l_.registro->documento, kLarguraDocumento),
                             v::texto(l_.registro->CTRLE, kLarguraCtrle), v::codigo(l_.registro->NR_CTRLE),
                             v::codigo(l_.registro->IDmDF), v::texto(l_.registro->NR_DF, 20), v::data(l_.registro->DT_DF),
                             v::usuario(s_), hoje(), agora(), v::codigoOuNulo(l_.PSE)});
            else
                c_.executar(QStringLiteral("INSERT INTO FIN_DESPESA_ARQLDESP (NR_DESPESA, vTotLDesp, CUS, DT_EM, HR_EM, PSE, "
                                           "SIT_REG) VALUES (NULL, ?, ?, ?, ?, ?, 'E')"),
                            {v::dinheiro(valor), v::usuario(s_), hoje(), agora(), v::codigoOuNulo(l_.PSE)});
            r_.nLDesp = static_cast<qint32>(c_.ultimoId());
        });

        const bool ted = l_.OPFI == operacao::Transferencia;
        const Codigo tipo = ted ? Codigo(kTipoDespesaTarifa) : l_.IDtRecDesp;
        const Codigo estatistica = ted ? Codigo(kEstatisticaTarifa) : l_.CCSP;
        const Codigo matriz = l_.IDtRecDesp == kTipoDespesaTarifa ? Codigo() : l_.CMZ;
        QString situacao = QStringLiteral("E");
        if (l_.SIT_DUPLI)
            situacao = *l_.SIT_DUPLI;
        else if (l_.OPFI == operacao::Dinheiro)
            situacao = QStringLiteral("F");
        else if (l_.OPFI == operacao::Boleto && l_.tOPFI != 3)
            situacao = QStringLiteral("A");
        const Codigo termo = l_.pOPFI ? l_.pOPFI : (prazo ? Codigo(prazo->pOPFI) : Codigo());

        comoEscritor(Escritor::Despesa, [&] {
            travarPrazoDoLancamento(c_, termo);
            c_.executar(
                QStringLiteral("INSERT INTO FIN_DESPESA (IDtDespesa, DT_DESPESA, IDoOF, nAEF, CCSP, CE, IDtRS, CRS, CMZ, CAF, "
                               "vOrig, vDesc, vAcre, vDESPESA, vPag, vTroco, cMO, CFMO, DT_VCTO, fOPFI, OPFI, TPAR, pOPFI, "
                               "CTRLE, NR_CTRLE, DOCUMENTO, OBSERVACAO, SIT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG, nLDesp) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, 'E', ?)"),
                {v::codigo(tipo), v::data(l_.dataLancamento), l_.IDoOF.value_or(kOrigemDespesa), v::codigo(l_.nAEF), v::codigo(estatistica),
                 empresa(s_), v::codigo(l_.IDtRS), v::codigo(l_.CRS), v::codigo(matriz), v::codigo(l_.CAF),
                 v::dinheiro(valor), v::dinheiro(valor), v::dinheiro(valor), v::codigo(l_.cMO), v::taxa(l_.CFMO), v::data(l_.vencimento),
                 v::codigo(l_.fOPFI), v::codigo(l_.OPFI), l_.TPAR, v::codigo(termo), v::texto(l_.CTRLE, kLarguraCtrle),
                 v::codigo(l_.NR_CTRLE), v::texto(l_.documento, kLarguraDocumento),
                 v::texto(l_.observacao, kLarguraObservacao), situacao, v::usuario(s_), hoje(), agora(), sps,
                 r_.nLDesp});
            r_.numero = static_cast<qint32>(c_.ultimoId());
            c_.executar(QStringLiteral("UPDATE FIN_DESPESA_ARQLDESP SET NR_DESPESA = ? WHERE nLDesp = ?"),
                        {r_.numero, r_.nLDesp});
        });
    }

    TituloConcluido gravarDuplicata(const Parcela &p, const Codigo &fOPFI, const Codigo &OPFI, qint32 sps)
    {
        return gravarDuplicatas({p}, fOPFI, OPFI, sps).front();
    }

    // The bills of one posting in one statement; their keys come back in order.
    std::vector<TituloConcluido> gravarDuplicatas(const std::vector<Parcela> &parcelas, const Codigo &fOPFI,
                                                  const Codigo &OPFI, qint32 sps)
    {
        std::vector<db::Parametros> linhas;
        for (const Parcela &p : parcelas) {
            const Dinheiro valor = CALCULAR_VALORDUPLICATA(p, OPFI);
            linhas.push_back({r_.numero, p.rotulo, v::data(p.vencimento), v::dinheiro(valor), v::dinheiro(valor),
                              v::dinheiro(valor), v::codigo(l_.cMO), v::taxa(l_.CFMO), v::codigo(fOPFI), v::codigo(OPFI),
                              OPFI == operacao::Boleto ? QStringLiteral("S") : QStringLiteral("N"),
                              v::data(p.vencimento), v::usuario(s_), hoje(), agora(), sps});
        }
        const std::vector<qint64> chaves = comoEscritor(Escritor::Duplicata, [&] {
            return c_.inserirLinhas(
                QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, vOrig, vPag, "
                               "vTroco, vACRE, vDesc, cMO, CFMO, fOPFI, OPFI, PGB, DT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG)"),
                QStringLiteral("(?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"), linhas);
        });
        std::vector<TituloConcluido> titulos;
        for (size_t i = 0; i < parcelas.size(); ++i) {
            const Parcela &p = parcelas[i];
            TituloConcluido t;
            t.numero = static_cast<qint32>(chaves[i]);
            t.NR_PAR = p.rotulo;
            t.valor = CALCULAR_VALORDUPLICATA(p, OPFI);
            t.vencimento = p.vencimento;
            t.SPS = sps;
            titulos.push_back(t);
        }
        return titulos;
    }

    // CALCULAR_VALORDUPLICATA: the value step of one bill (0 for a courtesy).
    static Dinheiro CALCULAR_VALORDUPLICATA(const Parcela &p, const Codigo &OPFI)
    {
        return OPFI == operacao::Cortesia ? Dinheiro() : p.valor;
    }

    // A bill or invoice this conclusion has just written, as it wrote it: the
    // settlement takes it from here instead of reading it back.
    TituloLido tituloGravado(const TituloConcluido &t, const Codigo &OPFI) const
    {
        TituloLido g;
        g.numero = t.numero;
        g.lancamento = r_.numero;
        g.cMO = l_.cMO;
        g.CFMO = l_.CFMO;
        g.OPFI = OPFI;
        g.valor = t.valor;
        g.SPS = t.SPS;
        g.SIT_REG = QStringLiteral("E");
        return g;
    }

    void gravarVinculosFiscais()
    {
        comoEscritor(Escritor::VinculoContabil, [&] {
            c_.executar(QStringLiteral("INSERT INTO fiscal_contabil_arqlcdf (nAEF, IDtRS, cRS, cMZ, NR_DF, DT_DF, IDF_EM, "
                                       "IDmDF, NR_DESPESA, DT_EM, HR_EM, CUS, SIT_REG) "
                                       "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, 'E')"),
                        {v::codigo(l_.nAEF), v::codigo(l_.IDtRS), v::codigo(l_.CRS), v::codigo(l_.CMZ),
                         v::texto(l_.NR_DF, kLarguraNumeroDocumento), v::data(l_.DT_DF),
                         l_.IDmDF && *l_.IDmDF != 0 ? db::Valor(*l_.IDmDF) : db::Valor::nulo(), r_.numero, hoje(), agora(),
                         v::usuario(s_)});
            r_.NR_LCDF = static_cast<qint32>(c_.ultimoId());
        });
        if (l_.mDF == u"99")
            comoEscritor(Escritor::NfseTerceiro, [&] {
                c_.executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_DESPESA, NR_NFSe, DT_NFSe, "
                                           "TLF, PSE, SIT_REG) VALUES (?, ?, ?, ?, 0, ?, 'E')"),
                            {r_.NR_LCDF, r_.numero, v::texto(l_.NR_DF, kLarguraNumeroDocumento), v::data(l_.DT_DF),
                             v::codigoOuNulo(l_.PSE)});
            });
    }

    // ---- revenue ----

    void concluirReceita()
    {
        const std::optional<PrazoParcelas> prazo = prazoDe(l_.pOPFI, l_.prazo);
        const TabelaParcelas parcelas = parcelasDoLancamento(prazo);
        if (l_.pagarAgora)
            exigirConta(l_.cCTA);
        r_.SPS = statusDaConclusao(l_);

        Codigo controle = l_.NR_CTRLE;
        bool origemFilial = false;
        if (l_.PRC == processo::Receitas && (etapaFilial(l_.PSE) || l_.PSE == etapa::ReceitaOutras)) {
            origemFilial = etapaFilial(l_.PSE);
            r_.origem = comoEscritor(Escritor::OrigemFilial, [&] { return gravarOrigemFilial(origemFilial); });
            controle = r_.origem;
        }
        gravarCabecalhoReceita(r_.SPS, controle, prazo);
        comoEscritor(Escritor::RegistroReceita, [&] { gravarRegistroOrigem(controle, origemFilial); });
        if (l_.PSE == etapa::ReceitaNFe || l_.PSE == etapa::ReceitaNFSe)
            comoEscritor(Escritor::NotaFatura, [&] { gravarNotaFatura(); });
        std::vector<TituloConcluido> titulos = gravarFaturas(parcelas.parcelas, r_.SPS);
        if (l_.pagarAgora)
            baixarTodosAgora(titulos, Lado::Receber);
        r_.titulos.insert(r_.titulos.end(), titulos.begin(), titulos.end());
        if (l_.PRC == processo::DespesaFiscal)
            gravarVinculosFiscais();
    }

    qint32 gravarOrigemFilial(bool filial)
    {
        // The origin row keeps the amount as typed.
        const Dinheiro valor = l_.valor.value_or(Dinheiro());
        if (filial)
            c_.executar(QStringLiteral("INSERT INTO fin_receita_arqlancamento_filial (IDtRS, cRS, vFILIAL, cMO, CFMO, "
                                       "IDmDF, NR_DF, DT_DF, mDFat, NR_NFFat, DT_NFFat, PSE, CUS, DT_EM, HR_EM, SIT_REG) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                        {v::codigo(l_.IDtRS), v::codigo(l_.CRS), v::dinheiro(valor), v::codigo(l_.cMO),
                         v::taxa(l_.CFMO), l_.IDmDF.value_or(0), v::texto(l_.NR_DF, kLarguraNumeroDocumento),
                         v::data(l_.DT_DF), v::codigo(l_.mDFat), v::texto(l_.NR_NFFat, kLarguraNumeroDocumento),
                         v::data(l_.DT_NFFat), v::codigoOuNulo(l_.PSE), v::usuario(s_), hoje(), agora()});
        else
            c_.executar(QStringLiteral("INSERT INTO fin_receita_arqlancamento_filial (IDtRS, cRS, vOutras, cMO, CFMO, "
                                       "PSE, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                        {v::codigo(l_.IDtRS), v::codigo(l_.CRS), v::dinheiro(valor), v::codigo(l_.cMO),
                         v::taxa(l_.CFMO), v::codigoOuNulo(l_.PSE), v::usuario(s_), hoje(), agora()});
        return static_cast<qint32>(c_.ultimoId());
    }

    void gravarCabecalhoReceita(qint32 sps, const Codigo &controle, const std::optional<PrazoParcelas> &prazo)
    {
        const Dinheiro valor = valorDoLancamento(l_);
        const Codigo termo = l_.pOPFI ? l_.pOPFI : (prazo ? Codigo(prazo->pOPFI) : Codigo());
        comoEscritor(Escritor::Receita, [&] {
            travarPrazoDoLancamento(c_, termo);
            c_.executar(
                QStringLiteral("INSERT INTO FIN_RECEITA (IDtReceita, DT_RECEITA, IDoOF, CCSP, nAEF, CE, IDtRS, CRS, CMZ, "
                               "vOrig, vDesc, vReceita, vPag, vTroco, cMO, CFMO, DT_VCTO, fOPFI, OPFI, pOPFI, TPAR, "
                               "DOCUMENTO, OBSERVACAO, CTRLE, NR_CTRLE, DT_EM, HR_EM, CUS, SPS, SIT_REG) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, 'E')"),
                // The posting date, as the expense header keeps it: the lists' "DT LCTO".
                {v::codigo(l_.IDtRecDesp), v::data(l_.dataLancamento),
                 processoCambio(l_.PRC) ? kOrigemReceitaCambio : kOrigemReceita,
                 v::codigo(l_.CCSP), v::codigo(l_.nAEF), empresa(s_), v::codigo(l_.IDtRS), v::codigo(l_.CRS),
                 v::dinheiro(valor), v::dinheiro(valor), v::dinheiro(valor), v::codigo(l_.cMO), v::taxa(l_.CFMO),
                 v::data(l_.vencimento), v::codigo(l_.fOPFI), v::codigo(l_.OPFI), v::codigo(termo), l_.TPAR,
                 v::textoComBrancos(l_.documento, kLarguraDocumento), v::textoComBrancos(l_.observacao, kLarguraObservacao),
                 v::texto(l_.CTRLE, kLarguraCtrle), v::codigo(controle),
                 s_.data.isValid() ? v::data(s_.data) : hoje(), agora(), v::usuario(s_), sps});
            r_.numero = static_cast<qint32>(c_.ultimoId());
        });
    }

    // The origin record ties the revenue to what it came from, so its detail view finds it.
    void gravarRegistroOrigem(const Codigo &controle, bool origemFilial)
    {
        if (!controle)
            return;
        QString coluna;
        if (r_.origem != 0)
            coluna = origemFilial ? QStringLiteral("nRecFilial") : QStringLiteral("nLOutrasRec");
        else if (processoCambio(l_.PRC))
            coluna = QStringLiteral("nCambio");
        else if (l_.PRC == processo::Emprestimo1 || l_.PRC == processo::Emprestimo2)
            coluna = QStringLiteral("nEmprestimo");
        else if (l_.PRC == processo::Acordo)
            coluna = QStringLiteral("nAcordo");
        else
            return;
        // The column name comes from the fixed list above.
        c_.executar(QStringLiteral("INSERT INTO fin_receita_arqlancamento (") + coluna
                        + QStringLiteral(", nr_receita, PSE, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, 'E')"),
                    {*controle, r_.numero, v::codigoOuNulo(l_.PSE), v::usuario(s_), hoje(), agora()});
        r_.nLRec = static_cast<qint32>(c_.ultimoId());
        c_.executar(QStringLiteral("UPDATE FIN_RECEITA SET nLRec = ? WHERE NR_RECEITA = ?"), {r_.nLRec, r_.numero});
    }

    void gravarNotaFatura()
    {
        // One live note per revenue, checked under lock of the revenue just written.
        const db::Resultado existe = c_.consultar(
            QStringLiteral("SELECT 1 FROM fin_receita_nffatura WHERE SIT_REG = 'E' AND NR_RECEITA = ? LIMIT 1"),
            {r_.numero});
        if (!existe.vazio())
            return;
        c_.executar(QStringLiteral("INSERT INTO fin_receita_nffatura (NR_RECEITA, mDFat, NR_NFFat, DT_NFFat, SIT_REG) "
                                   "VALUES (?, ?, ?, ?, 'E')"),
                    {r_.numero, l_.PSE == etapa::ReceitaNFe ? 1 : 2, v::texto(l_.NR_DF, kLarguraNumeroDocumento),
                     v::data(l_.DT_DF)});
    }

    // The invoices of one posting in one statement; their keys come back in order.
    std::vector<TituloConcluido> gravarFaturas(const std::vector<Parcela> &parcelas, qint32 sps)
    {
        std::vector<db::Parametros> linhas;
        for (const Parcela &p : parcelas)
            linhas.push_back({r_.numero, p.rotulo, v::data(p.vencimento), v::data(p.vencimento), v::codigo(l_.cMO),
                              v::taxa(l_.CFMO), v::dinheiro(p.valor), v::dinheiro(p.valor), v::dinheiro(p.valor),
                              v::codigo(l_.fOPFI), v::codigo(l_.OPFI),
                              v::textoComBrancos(l_.observacao, kLarguraObservacaoFatura),
                              v::usuario(s_), s_.data.isValid() ? v::data(s_.data) : hoje(), agora(), sps});
        const std::vector<qint64> chaves = comoEscritor(Escritor::Fatura, [&] {
            return c_.inserirLinhas(
                QStringLiteral("INSERT INTO FIN_RECEITA_FATURA (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, DT_PPGTO, cMO, CFMO, "
                               "vOrig, vPAG, vFATURA, vTroco, vACRE, vDESC, fOPFI, OPFI, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, "
                               "SIT_REG)"),
                QStringLiteral("(?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, 'E')"), linhas);
        });
        std::vector<TituloConcluido> titulos;
        for (size_t i = 0; i < parcelas.size(); ++i) {
            TituloConcluido t;
            t.numero = static_cast<qint32>(chaves[i]);
            t.NR_PAR = parcelas[i].rotulo;
            t.valor = parcelas[i].valor;
            t.vencimento = parcelas[i].vencimento;
            t.SPS = sps;
            titulos.push_back(t);
        }
        return titulos;
    }

    // ---- settlement at once ----

    PedidoBaixa pedidoAgora(const TituloConcluido &t, Lado lado, const Codigo &cCTA, const Codigo &operacaoExistente,
                            const QDate &pagamento, const QString &documento, const TituloLido &gravado) const
    {
        PedidoBaixa p;
        p.tituloGravado = gravado;
        p.lado = lado;
        p.titulo = t.numero;
        p.NR_OPCX = operacaoExistente ? operacaoExistente : l_.NR_OPCXCaixa;
        if (l_.NR_OPCXCaixa) {
            p.baixaDeCaixa = true;
            p.IDtRS = l_.IDtRS;
            p.cRS = l_.CRS;
        }
        p.cCTA = cCTA;
        p.valor = t.valor;
        p.pagamento = pagamento;
        p.lancamento = textoDaBaixa(l_);
        p.conta = lado == Lado::Pagar ? l_.nomeConta : QString();
        p.PSE = l_.PSE ? Codigo(l_.PSE) : Codigo();
        p.SPS = t.SPS;
        p.OPFI = l_.OPFI;
        p.documento = documento;
        p.observacao = l_.observacao;
        return p;
    }

    void baixarAgora(TituloConcluido &t, Lado lado, const Codigo &cCTA, const Codigo &operacaoExistente,
                     const QDate &pagamento, const QString &documento, const TituloLido &gravado)
    {
        const ChavesBaixa k =
            baixarTitulo(c_, pedidoAgora(t, lado, cCTA, operacaoExistente, pagamento, documento, gravado), s_);
        t.NR_OPCX = k.NR_OPCX;
        t.nBAIXA = k.nBAIXA;
    }

    // Every title of the posting paid now, each table's rows of the chain in one statement.
    void baixarTodosAgora(std::vector<TituloConcluido> &titulos, Lado lado)
    {
        std::vector<PedidoBaixa> pedidos;
        for (const TituloConcluido &t : titulos)
            pedidos.push_back(
                pedidoAgora(t, lado, l_.cCTA, {}, l_.pagamento, l_.documento, tituloGravado(t, l_.OPFI)));
        const std::vector<ChavesBaixa> k = baixarTitulos(c_, pedidos, s_);
        for (size_t i = 0; i < titulos.size(); ++i) {
            titulos[i].NR_OPCX = k[i].NR_OPCX;
            titulos[i].nBAIXA = k[i].nBAIXA;
        }
    }

    // ---- bank-slip batch ----

    // A slip taken out of the batch at another workstation since the list was read
    // (its stamp or its work row gone) is left out and named: nothing is paid for it.
    // Its bill is locked first, so the check holds until the batch is paid.
    void deixarForaOsRetirados()
    {
        if (lote_.empty() || !l_.NR_CTRLE)
            return;
        std::vector<qint32> numeros;
        for (const BoletoLote &b : lote_)
            numeros.push_back(b.NR_DUPLICATA);
        std::sort(numeros.begin(), numeros.end());
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
        db::Parametros valores;
        QStringList marcas;
        for (qint32 n : numeros) {
            marcas << QStringLiteral("?");
            valores.emplace_back(n);
        }
        const QString lista = marcas.join(QStringLiteral(", "));
        const db::Resultado travados = c_.consultar(
            QStringLiteral("SELECT NR_DUPLICATA, nLOG FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA IN (") + lista
                + QStringLiteral(") ORDER BY NR_DUPLICATA FOR UPDATE"),
            valores);
        db::Parametros comLote = valores;
        comLote.emplace_back(*l_.NR_CTRLE);
        const db::Resultado trabalho = c_.consultar(
            QStringLiteral("SELECT DISTINCT NR_DUPLICATA FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA IN (")
                + lista + QStringLiteral(") AND nLOG = ? AND SIT_REG = 'E'"),
            comLote);
        std::vector<qint32> comTrabalho, fora;
        for (const db::Linha &l : trabalho)
            comTrabalho.push_back(static_cast<qint32>(l.inteiro(u"NR_DUPLICATA")));
        // A bill gone altogether is left to the batch's own check, which names it.
        for (const db::Linha &l : travados) {
            const qint32 nr = static_cast<qint32>(l.inteiro(u"NR_DUPLICATA"));
            const bool carimbado = !l.nulo(u"nLOG") && l.inteiro(u"nLOG") == *l_.NR_CTRLE;
            if (!carimbado || std::find(comTrabalho.begin(), comTrabalho.end(), nr) == comTrabalho.end())
                fora.push_back(nr);
        }
        if (fora.empty())
            return;
        const db::Aviso aviso = mensagens::duplicatasForaDoLote(fora);
        std::erase_if(lote_, [&](const BoletoLote &b) {
            return std::find(fora.begin(), fora.end(), b.NR_DUPLICATA) != fora.end();
        });
        if (lote_.empty())
            throw Recusa{aviso};
        r_.aviso = aviso;
    }

    // The batch's checks, every slip locked and open; then its one operation.
    qint32 abrirLote()
    {
        if (lote_.empty())
            throw Recusa{mensagens::loteVazio()};
        exigirConta(l_.cCTA);
        if (const auto repetida = duplicataRepetida(lote_))
            throw Recusa{mensagens::duplicataRepetidaNoLote(*repetida)};
        std::vector<qint32> numeros;
        for (const BoletoLote &b : lote_)
            numeros.push_back(b.NR_DUPLICATA);
        if (const auto recusado = travarTitulosAbertos(c_, Lado::Pagar, numeros))
            throw Recusa{avisoDoLote(*recusado)};
        r_.SPS = statusDaConclusao(l_);
        return GRAVAR_FIN_CONTA_OPCX(c_, l_.cCTA, s_);
    }

    // One slip settled under the batch's operation: its status or its adjustment, the
    // settlement and the settled bill, and, unless the caller moves the money itself,
    // the withdrawal of what it was paid with its movement.
    ChavesBaixa baixarBoleto(const BoletoLote &b, qint32 operacaoLote, bool semMovimento)
    {
        // Checked again, under its lock, right before it is paid: whatever ran before
        // it in this batch must have left it open.
        if (const auto recusado = travarTituloAberto(c_, Lado::Pagar, b.NR_DUPLICATA))
            throw Recusa{avisoDoLote(*recusado)};
        // Each slip's status comes from its own dates.
        const qint32 sps = statusDaConclusao(Natureza::Despesa, true, b.pagamento, b.vencimento);
        Codigo ajuste;
        if (b.comAjuste)
            ajuste = comoEscritor(Escritor::AjusteDuplicata,
                                  [&] { return ATUALIZAR_AJUSTE_DUPLICATA(c_, b.NR_DUPLICATA, sps, s_); });
        else
            atualizarStatusTitulo(c_, Lado::Pagar, b.NR_DUPLICATA, sps);

        PedidoBaixa p;
        p.lado = Lado::Pagar;
        p.titulo = b.NR_DUPLICATA;
        p.NR_OPCX = operacaoLote;
        p.cCTA = l_.cCTA;
        p.valor = b.valorPago;
        p.pagamento = b.pagamento;
        p.lancamento = textoDaBaixa(l_);
        p.conta = QStringLiteral("PAGTO BOLETO");
        p.PSE = l_.PSE ? Codigo(l_.PSE) : Codigo();
        p.SPS = sps;
        p.OPFI = l_.OPFI;
        p.documento = l_.documento;
        p.observacao = l_.observacao;
        p.semMovimento = semMovimento;
        const ChavesBaixa k = baixarTitulo(c_, p, s_);
        if (ajuste)
            comoEscritor(Escritor::Ajuste, [&] { ligarAjusteBaixa(c_, *ajuste, k.nBAIXA); });

        TituloConcluido t;
        t.numero = b.NR_DUPLICATA;
        t.valor = b.valorPago;
        t.vencimento = b.vencimento;
        t.SPS = sps;
        t.NR_OPCX = operacaoLote;
        t.nBAIXA = k.nBAIXA;
        r_.titulos.push_back(t);
        return k;
    }

    void pagarLote()
    {
        deixarForaOsRetirados();
        const qint32 operacaoLote = abrirLote();
        for (const BoletoLote &b : lote_) {
            const ChavesBaixa k = baixarBoleto(b, operacaoLote, false);
            if (k.OPFI == operacao::Transferencia) {
                TarifaTed tarifa;
                tarifa.cCTA = l_.cCTA;
                tarifa.PSE = l_.PSE ? Codigo(l_.PSE) : Codigo();
                tarifa.dataLancamento = l_.dataLancamento;
                tarifa.nAEF = l_.nAEF;
                tarifa.vencimento = b.vencimento;
                tarifa.NR_DUPLICATA = b.NR_DUPLICATA;
                tarifa.NR_OPCX = operacaoLote;
                tarifa.pagamento = b.pagamento;
                if (const qint32 nr = LANCAR_TARIFA_TED(c_, tarifa, s_))
                    r_.tarifas.push_back(nr);
            }
        }
    }

    // "Encerrar" on a batch whose money was given in composite lines. Every slip gets its
    // one settlement and settled bill; the money leaves as the lines say, once: each line
    // settled at once, split over its instalments, withdrawn towards the slips in grid
    // order (a piece that passes a slip's paid value goes on to the next), so each slip's
    // movements add up to what it was paid. The lines write no bill, and no TED fee is
    // booked here.
    void pagarLoteComposto()
    {
        if (!l_.nPagCp)
            throw Recusa{mensagens::compostoSemLinhas()};
        // The parts were given for the batch as listed: with a slip gone from it they
        // no longer pay what is left, so nothing is paid and the slip is named.
        deixarForaOsRetirados();
        if (r_.aviso)
            throw Recusa{*r_.aviso};
        const std::vector<LinhaComposta> linhas = linhasDoComposto();
        // What leaves the account must be what the slips are booked as paid: their
        // staged amounts (a fine or a discount included) need not be the bills' total.
        Dinheiro movido, devido;
        for (const LinhaComposta &ln : linhas)
            if (ln.baixar)
                movido += ln.vPago;
        for (const BoletoLote &b : lote_)
            devido += b.valorPago;
        if (movido < devido)
            throw Recusa{mensagens::compostoAberto()};
        if (movido > devido)
            throw Recusa{mensagens::valorMaiorQueAberto(numeroSimples(movido), numeroSimples(devido))};

        const qint32 operacaoLote = abrirLote();
        struct AFavor {
            qint32 nBAIXA;
            qint32 sps;
            Dinheiro aberto;
        };
        std::vector<AFavor> boletos;
        for (const BoletoLote &b : lote_) {
            const ChavesBaixa k = baixarBoleto(b, operacaoLote, true);
            boletos.push_back({k.nBAIXA, r_.titulos.back().SPS, b.valorPago});
        }

        size_t atual = 0;
        for (const LinhaComposta &ln : linhas) {
            if (!ln.baixar)
                continue;
            const Codigo conta = ln.cCTA ? ln.cCTA : l_.cCTA;
            const QDate pagamento = ln.pagamento.isValid() ? ln.pagamento : l_.pagamento;
            for (const Dinheiro &parte : dividirValor(ln.vPago, std::max(1, ln.tPar))) {
                Dinheiro resto = parte;
                while (resto > Dinheiro()) {
                    AFavor &alvo = boletos[atual];
                    const bool ultimo = atual + 1 == boletos.size();
                    // The last slip takes whatever the lines give beyond the others.
                    const Dinheiro pedaco = ultimo ? resto : std::min(resto, std::max(alvo.aberto, Dinheiro()));
                    if (pedaco > Dinheiro()) {
                        DadosMovimento m;
                        m.lado = Lado::Pagar;
                        m.cCTA = conta;
                        m.data = pagamento;
                        m.nBAIXA = alvo.nBAIXA;
                        m.valor = pedaco;
                        m.nDepositoSaque = GRAVAR_FIN_CONTA_MOVE_SAQUE(c_, pedaco, Codigo(alvo.sps), s_);
                        m.OPFI = ln.OPFI;
                        m.documento = ln.documento;
                        m.observacao = l_.observacao;
                        GRAVAR_FIN_CONTA_MOVE(c_, m);
                        alvo.aberto -= pedaco;
                        resto -= pedaco;
                    }
                    if (!ultimo && alvo.aberto <= Dinheiro())
                        ++atual;
                }
            }
        }
    }

    // ---- composite payment ----

    // The composite payment's lines, its header locked: a late "Pagar" of another
    // window waits while we close. Refused without lines, or with a settled line
    // whose account is missing.
    std::vector<LinhaComposta> linhasDoComposto()
    {
        c_.consultar(QStringLiteral("SELECT nPagCp FROM fin_pagamento_composto WHERE nPagCp = ? FOR UPDATE"),
                     {*l_.nPagCp});
        std::vector<LinhaComposta> linhas = lerLinhasComposto(c_, *l_.nPagCp);
        if (linhas.empty())
            throw Recusa{mensagens::compostoSemLinhas()};
        for (const LinhaComposta &ln : linhas)
            if (ln.baixar)
                exigirConta(ln.cCTA ? ln.cCTA : l_.cCTA);
        return linhas;
    }

    void encerrarComposto()
    {
        if (!l_.despesa())
            throw Recusa{mensagens::compostoSoDespesa()};
        if (!l_.nPagCp)
            throw Recusa{mensagens::compostoSemLinhas()};
        if (!l_.valor)
            throw Recusa{mensagens::semValor()};
        const std::vector<LinhaComposta> linhas = linhasDoComposto();
        Dinheiro soma;
        bool todasBaixadas = true;
        for (const LinhaComposta &ln : linhas) {
            soma += ln.vPago;
            todasBaixadas = todasBaixadas && ln.baixar;
        }
        if (soma != *l_.valor)
            throw Recusa{mensagens::compostoAberto()};

        // Work out every line's bills before anything is written.
        struct Plano {
            const LinhaComposta *linha;
            TabelaParcelas parcelas;
        };
        std::vector<Plano> planos;
        Dinheiro acumulado;
        Dinheiro convertidoAntes;
        for (const LinhaComposta &ln : linhas) {
            // Each line at the rate, cumulated, so that the lines add up to the posting at the rate.
            acumulado += ln.vPago;
            const Dinheiro convertido = converter(acumulado, l_.CFMO);
            Dinheiro total = convertido - convertidoAntes;
            convertidoAntes = convertido;
            if (ln.OPFI == operacao::Cortesia)
                total = Dinheiro();
            const QDate vencimento = ln.vencimento.isValid() ? ln.vencimento : l_.vencimento;
            TabelaParcelas t = calcularParcelas(total, ln.tPar, prazoDe(ln.pOPFI, {}), vencimento, baseDosPrazos(l_, s_));
            if (!t.ok())
                throw Recusa{*t.recusa};
            vencimentoDaCortesia(t, ln.OPFI, s_.data);
            planos.push_back({&ln, std::move(t)});
        }

        r_.SPS = todasBaixadas ? statusDaConclusao(l_.natureza, true, l_.pagamento, l_.vencimento)
                               : statusDaConclusao(l_.natureza, false, {}, {});
        // The operation still chosen on the screen is only the last line's: a courtesy
        // line confirmed last must not zero the header of what the other lines paid.
        Lancamento semCortesia = l_;
        semCortesia.OPFI = {};
        semCortesia.operacaoEscolhida.clear();
        gravarCabecalhoDespesa(r_.SPS, prazoDe(l_.pOPFI, l_.prazo), valorDoLancamento(semCortesia));

        Codigo operacaoDoComposto; // one operation per conclusion, for every settled line
        for (const Plano &plano : planos) {
            const LinhaComposta &ln = *plano.linha;
            // Settled on the date the screen holds now; the line's own date only when the
            // screen has none.
            const QDate pagamento = l_.pagamento.isValid() ? l_.pagamento : ln.pagamento;
            for (const Parcela &p : plano.parcelas.parcelas) {
                const qint32 sps = statusDaConclusao(Natureza::Despesa, ln.baixar, pagamento, p.vencimento);
                TituloConcluido t = gravarDuplicata(p, ln.fOPFI, ln.OPFI, sps);
                if (ln.baixar) {
                    const Codigo conta = ln.cCTA ? ln.cCTA : l_.cCTA;
                    if (!operacaoDoComposto)
                        operacaoDoComposto = GRAVAR_FIN_CONTA_OPCX(c_, l_.cCTA ? l_.cCTA : conta, s_);
                    baixarAgora(t, Lado::Pagar, conta, operacaoDoComposto, pagamento, ln.documento,
                                tituloGravado(t, ln.OPFI));
                }
                r_.titulos.push_back(t);
            }
        }
        if (l_.PRC == processo::DespesaFiscal)
            gravarVinculosFiscais();
    }

    // Every row of one conclusion carries the date and time it began, read off the
    // clock once (each read of the local time and its formatting cost more than
    // the row's other values).
    const db::Valor &hoje() const { return hoje_; }
    const db::Valor &agora() const { return agora_; }

    db::Conexao &c_;
    const Lancamento &l_;
    // The batch's slips still in it when it is paid.
    std::vector<BoletoLote> lote_ = l_.lote;
    const db::Sessao &s_;
    Conclusao r_;
    const db::DataHoraBanco momento_ = db::dataHoraBanco();
    const db::Valor hoje_ = momento_.data;
    const db::Valor agora_ = momento_.hora;
};

} // namespace

db::Verificacao validarLancamento(db::Conexao &c, const Lancamento &l, Botao botao)
{
    if (!valoresCabemNasColunas(l))
        return db::Verificacao::recusada(mensagens::valorAcimaDoLimite());
    if (l.loteBoletos()) {
        if (l.lote.empty())
            return db::Verificacao::recusada(mensagens::loteVazio());
        if (!l.cCTA || *l.cCTA == 0)
            return db::Verificacao::recusada(mensagens::semConta());
        if (const auto repetida = duplicataRepetida(l.lote))
            return db::Verificacao::recusada(mensagens::duplicataRepetidaNoLote(*repetida));
        return db::Verificacao::aceita();
    }
    if (!l.valor)
        return db::Verificacao::recusada(mensagens::semValor());
    if (botao == Botao::Encerrar) {
        if (!l.despesa())
            return db::Verificacao::recusada(mensagens::compostoSoDespesa());
        if (!l.nPagCp)
            return db::Verificacao::recusada(mensagens::compostoSemLinhas());
        return db::Verificacao::aceita();
    }
    const TabelaParcelas t = calcularParcelas(Dinheiro(), l.TPAR, lerPrazo(c, l.pOPFI, l.prazo), l.vencimento, QDate(),
                                              l.vencimentosMensais);
    if (!t.ok())
        return db::Verificacao::recusada(*t.recusa);
    if (l.pagarAgora && (!l.cCTA || *l.cCTA == 0))
        return db::Verificacao::recusada(mensagens::semConta());
    return db::Verificacao::aceita();
}

Conclusao concluir(db::Conexao &c, const Lancamento &l, const db::Sessao &s, Botao botao)
{
    return detalhe::comRecusa<Conclusao>(c, [&](db::Conexao &cx) { return Motor(cx, l, s).concluir(botao); });
}

Conclusao concluir(const Lancamento &l, const db::Sessao &s, Botao botao)
{
    db::Conexao c = detalhe::abrirArventis();
    return concluir(c, l, s, botao);
}

namespace {

// A conclusion that is a procedure of its own: a database failure in it leaves
// the transaction's runner (which tells a retry by the failure's own kind) and
// then goes on named as that procedure; a text no column keeps stays as it is,
// for the screen to tell.
template <typename F>
Conclusao comoProcedimento(const char *etiqueta, const char *nome, F &&conclusao)
{
    try {
        return std::forward<F>(conclusao)();
    } catch (const db::FalhaDoPasso &) {
        throw;
    } catch (const db::TextoInvalido &) {
        throw;
    } catch (const db::ErroBanco &e) {
        throw db::FalhaDoPasso(e, QString::fromLatin1(etiqueta), QString::fromLatin1(nome));
    }
}

} // namespace

Conclusao BtSalvar_Click(const Lancamento &l, const QString &operacao, const PagamentoAntigo &p, const db::Sessao &s)
{
    if (operacao != u"COBRANCA")
        return {};
    // Each older payment writer has a trap of its own; the rest fails as the save.
    db::PassoAtual passo;
    return comoProcedimento("F-0434-00015", "BtSalvar_Click ", [&] {
        return db::comPassos(0, passo, [&] {
            return detalhe::comRecusa<Conclusao>([&](db::Conexao &c) { return Motor(c, l, s).salvarCobranca(p, passo); });
        });
    });
}

Conclusao CONCLUIR_DESPESA_XML(const Lancamento &l, const db::Sessao &s)
{
    return comoProcedimento("F-0050-00003", "BtConcluir_Click", [&] {
        return detalhe::comRecusa<Conclusao>([&](db::Conexao &c) { return Motor(c, l, s).concluirDespesaXml(); });
    });
}

} // namespace arv::lancamentos
