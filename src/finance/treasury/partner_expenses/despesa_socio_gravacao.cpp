// The partners' expense screen: its checks, the XML panel and the two saves.
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace arv::tesouraria {

namespace {

const QString kAtencao = QStringLiteral("ATENÇAO");
const QString kAtencaoSistema = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

lancamentos::Codigo codigoDe(const QString &texto)
{
    const std::optional<qint64> v = db::chaveNumerica(texto.trimmed());
    return v ? lancamentos::Codigo(static_cast<qint32>(*v)) : std::nullopt;
}

// The payment selector reports "nothing chosen" as 0. Turning it into nullopt keeps a 0 from
// reaching the record as if it were a real code.
lancamentos::Codigo codigoEscolhido(qint32 codigo)
{
    return codigo != 0 ? lancamentos::Codigo(codigo) : std::nullopt;
}

using A = ui::Grade::Alinhamento;
// The order of these columns is a contract: CARREGAR_GRIDDUPLICATA() pushes its cells in it, and
// the click handlers read them by index (0 state, 1 instalment, 2 nDup, 3 due date, 4 value, 8
// item). Moving a column means changing all three methods.
constexpr ui::Grade::Cabecalho kParcelas[] = {
    {u"DETALHE", 1000, A::CentroCentro},
    {u"PARCELA", 1000, A::Geral},
    {u"nDup", 1200, A::CentroCentro},
    {u"VENCIMENTO", 1200, A::CentroCentro},
    {u"VALOR DUPLICATA", 2500, A::CentroCentro},
    {u"TIPO OP.FINANCEIRA", 2500, A::CentroCentro},
    {u"FORMA OP.FINANCEIRA", 2500, A::CentroCentro},
    {u"OPERAÇÃO FINANCEIRA", 2500, A::CentroCentro},
    {u"ITEM", 900, A::CentroCentro},
};

} // namespace

// Either list reading CORTESIA is enough, whatever the other one holds; lancamento() then saves
// CORTESIA as the operation.
bool FINANCEIRO_FRMSOCIO_DESPESAS::cortesia() const
{
    return CMBOPERACAO_FINANCEIRA->currentText() == u"CORTESIA" || CMBTIPO_OPFI->currentText() == u"CORTESIA";
}

// Returns the first failed check, or nullopt when the data may go on, so the order of the tests is
// the order in which the user hears of them. What is checked depends on LBLPROCESSO. It is not a
// pure test: its last step may set LBLTPAR.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMSOCIO_DESPESAS::CONSISTE()
{
    const auto falha = [](const QString &texto, QWidget *controle, const QString &titulo) {
        return std::optional<ui::Inconsistencia>(ui::Inconsistencia{texto, controle, titulo, ui::Mensagens::Icone::Informacao});
    };
    // While the partner is being chosen nothing else has been filled in, so the partner's code is
    // the one thing asked for.
    if (LBLPROCESSO == u"SELECIONAR") {
        if (LBLcRS.trimmed().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL !"), pesquisa->FRAGRID, kAtencao);
        return std::nullopt;
    }
    // From here on only the modes in which an expense is being entered are checked; any other mode
    // passes at once.
    if (LBLPROCESSO != ui::modo::INCLUIR && LBLPROCESSO != u"ENCERRAR" && LBLPROCESSO != u"LANCAR DESPESA")
        return std::nullopt;
    // The value and the due date refused become the first stop of the tab order;
    // the focus stays where the user was.
    const auto primeiraParada = [](const QString &texto, QWidget *controle) {
        ui::primeiroNaTabulacao(controle);
        return std::optional<ui::Inconsistencia>(
            ui::Inconsistencia{texto, nullptr, kAtencao, ui::Mensagens::Icone::Informacao});
    };
    // The keys let only digits and a comma in; a pasted text that holds no amount,
    // or a negative one, is no value either, and is told as the missing value it is.
    const std::optional<texto::Dinheiro> valor =
        texto::Dinheiro::doBrasil(TXTvDESPESA->text().trimmed(), texto::Arredondamento::MetadeParaCima);
    // Zero passes, as only amounts below it are refused: "0,00" goes on, "-5,00" is told as
    // missing.
    if (!valor || *valor < texto::Dinheiro())
        return primeiraParada(QStringLiteral("FAVOR INFORMAR O VALOR DA DESPESA !"), TXTvDESPESA);
    // The rate is demanded along with the currency because lancamento() reads LBLCFMO as the
    // record's rate; MOSTRAR_OBJETOS() presets it to 1,00 for a new expense.
    if (CMBMOEDA_ORIGINAL->currentText().isEmpty() || LBLCFMO->text().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A MOEDA ORIGINAL !"), CMBMOEDA_ORIGINAL, kAtencao);
    if (CMBTIPO_OPFI->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O TIPO DE PAGAMENTO !"), CMBTIPO_OPFI, kAtencao);
    if (CMBFORMA_OPFI->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A FORMA DE PAGAMENTO !"), CMBFORMA_OPFI, kAtencao);
    if (CMBOPERACAO_FINANCEIRA->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O PAGAMENTO !"), CMBOPERACAO_FINANCEIRA, kAtencao);
    // An untouched date box holds the bare mask, not an empty text, hence the comparison with the
    // mask.
    if (MSKDT_VCTO->text() == ui::mascara::DATA)
        return primeiraParada(QStringLiteral("FAVOR INFORMAR A DATA DO VENCIMENTO !"), MSKDT_VCTO);
    // A bank expense names the account it is paid from.
    if (CMBOPCAO->currentText() == u"B-BANCARIA" && CMBCONTA_CORRENTE->currentText().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !"), CMBCONTA_CORRENTE, kAtencao);
    const QString operacao = CMBOPERACAO_FINANCEIRA->currentText();
    // These two operations need an account whatever the expense type is. For type B-BANCARIA the
    // check above has already asked for it, with its own wording.
    if ((operacao == u"CHEQUE" || operacao == u"DEBITO C.CORRENTE") && CMBCONTA_CORRENTE->currentText().isEmpty())
        return falha(QStringLiteral("FAVOR SELECIONAR A CONTA !"), CMBCONTA_CORRENTE, kAtencaoSistema);
    if (operacao == u"CHEQUE" && TXTNRDOCBANCARIO->text().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O NUMERO DO CHEQUE !"), TXTNRDOCBANCARIO, kAtencaoSistema);
    // Reached once every check has passed: at this step any type but PARCELADO counts as one
    // instalment, and both lancamento() and conferirParcelaXml() take the count from LBLTPAR.
    if (PSE == 4222 && CMBTIPO_OPFI->currentText() != u"PARCELADO")
        LBLTPAR = QStringLiteral("1");
    return std::nullopt;
}

// Gathers the record from the screen's labels, boxes and selector; it writes nothing. The flag
// tells the two saves apart: false from "Salvar", true from "Concluir" on the XML route.
lancamentos::Lancamento FINANCEIRO_FRMSOCIO_DESPESAS::lancamento(bool parcelasDoXml) const
{
    const cadastros::EscolhaOperacao &e = seletor->escolha();
    lancamentos::Lancamento l;
    l.natureza = lancamentos::Natureza::Despesa;
    l.PRC = PRC.value_or(0);
    l.PSE = PSE.value_or(0);
    l.IDtRS = codigoDe(LBLIDtRS);
    l.CRS = codigoDe(LBLcRS);
    l.razaoSocial = LBLRAZAOSOCIAL->text();
    l.tipoRazao = CMBTIPORAZAO->currentText();
    l.classe = tipoPessoa_;
    l.IDtRecDesp = codigoDe(LBLIDtDespesa);
    l.CCSP = cCCSP_;
    l.cMO = codigoDe(LBLcMO);
    l.CFMO = texto::Taxa::doBrasil(LBLCFMO->text());
    // A third decimal typed is rounded to the cent, as the value column keeps it.
    l.valor = TXTvDESPESA->text().trimmed().isEmpty()
        ? texto::Dinheiro()
        : texto::Dinheiro::doBrasil(TXTvDESPESA->text(), texto::Arredondamento::MetadeParaCima);
    l.operacaoEscolhida = cortesia() ? QStringLiteral("CORTESIA") : CMBOPERACAO_FINANCEIRA->currentText();
    l.tOPFI = codigoEscolhido(e.tOPFI);
    l.fOPFI = codigoEscolhido(e.fOPFI);
    l.OPFI = codigoEscolhido(e.OPFI);
    l.pOPFI = e.pOPFI;
    l.prazo = e.prazo;
    // With no count on the screen the expense is one instalment.
    l.TPAR = codigoDe(LBLTPAR).value_or(1);
    l.documento = TXTDOCUMENTO->text();
    l.observacao = TXTOBSERVACAO->text();
    // A date that can't be read becomes a null QDate, so the record itself carries no error for
    // it.
    l.dataLancamento = texto::lerDataBrasil(MSKDT_DESPESA->text()).value_or(QDate());
    l.vencimento = texto::lerDataBrasil(MSKDT_VCTO->text()).value_or(QDate());
    l.valorNaTaxa = true;
    l.VNRXML = codigoDe(LBLVNRXML);
    l.parcelasDoXml = parcelasDoXml;
    // Always the opposite of parcelasDoXml: the value goes out either as one bill or as the XML's
    // instalments.
    l.tituloUnico = !parcelasDoXml;
    return l;
}

// ---- the XML panel ----

void FINANCEIRO_FRMSOCIO_DESPESAS::AJUSTAR_GRIDDUPLICATA(ui::Grade *grade)
{
    // Rebuilding a grid also sets the instalment count back to 0, whichever grid is passed in, so
    // a caller that wants a count must write LBLITG afterwards.
    guardar(31, QStringLiteral("AJUSTAR_GRIDDUPLICATA"), [this, grade] {
        LBLITG = QStringLiteral("0");
        grade->montarDeNovo(kParcelas);
    });
}

void FINANCEIRO_FRMSOCIO_DESPESAS::CARREGAR_GRIDDUPLICATA()
{
    guardar(32, QStringLiteral("CARREGAR_GRIDDUPLICATA"), [this] {
        // The main grid keeps its place on the screen: shown only at the start.
        const bool principalVisivel = !GRIDDESPESA->isHidden();
        AJUSTAR_GRIDDUPLICATA(GRIDDESPESA);
        GRIDDESPESA->setVisible(principalVisivel);
        AJUSTAR_GRIDDUPLICATA(GRIDDADOS);
        const std::optional<qint32> xml = codigoDe(LBLVNRXML);
        // Without an XML number both grids stay with their headings alone and LBLITG stays at "0".
        if (!xml)
            return;
        std::vector<QStringList> linhas;
        for (const despesa_socio::ParcelaXml &p : despesa_socio::parcelasDoXml(*xml))
            linhas.push_back({p.lancada() ? QStringLiteral("OK") : QStringLiteral("LANÇAR"), p.NR_PAR, p.nDup,
                              p.dVenc ? p.dVenc->toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                              p.vDup ? p.vDup->formatar() : QString(), p.TIPO_OPFI, p.FORMA_OPFI,
                              p.OPERACAO_FINANCEIRA, p.ITEM ? QString::number(*p.ITEM) : QString()});
        GRIDDADOS->adicionarLinhas(linhas);
        // Written last because both calls to AJUSTAR_GRIDDUPLICATA() above zero it. Three
        // instalments loaded leave "3", which GRIDDADOS_Click() hands to conferirParcelaXml().
        LBLITG = QString::number(linhas.size());
    });
}

void FINANCEIRO_FRMSOCIO_DESPESAS::GRIDDADOS_Click()
{
    if (!rotaXml())
        return;
    const int linha = GRIDDADOS->linhaAtual();
    // Instalments start at row 1; a smaller row number means that none is selected.
    if (linha < 1)
        return;
    if (GRIDDADOS->texto(linha, 0) == u"OK") {
        if (ui::PERGUNTAR(QStringLiteral("ESTA PARCELA JA FOI LANÇADA ,DESEJA EXLUIR O LANÇAMENTO!!!!"),
                          QStringLiteral("Atenção"), this))
            LBLPARCELA->setText(GRIDDADOS->texto(linha, 1));
        return;
    }
    if (!LBLITG.isEmpty()) {
        const QString vencimentoXml = GRIDDADOS->texto(linha, 3);
        // The answer is applied in a fixed order: the XML's due date is shown first, then a
        // message ends the click, and only without a message may the due date be released and the
        // detail opened.
        const despesa_socio::ConferenciaXml r = despesa_socio::conferirParcelaXml(
            LBLITG.toInt(), LBLTPAR, CMBTIPO_OPFI->currentText(), vencimentoXml, MSKDT_VCTO->text());
        if (r.mostrarVencimento)
            LBLDATAVENCIMENTO->setText(vencimentoXml);
        if (r.mensagem) {
            ui::mostrarAviso(db::Aviso{*r.mensagem, QString(),
                                       r.informacao ? db::Aviso::Icone::Informacao : db::Aviso::Icone::Nenhum},
                             this);
            return;
        }
        // The session date set here lasts only for a row without a due date: detalharParcela()
        // runs next and writes the row's own date over it.
        if (r.liberarVencimento) {
            FRAOPFI_VENCTO->setEnabled(true);
            MSKDT_VCTO->setEnabled(true);
            MSKDT_VCTO->setText(sessao().data.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    detalharParcela(linha);
}

// Copies the row's cells to the detail labels and puts the detail panel in the grid's place;
// BTCANCELAR_COBR_Click() swaps them back.
void FINANCEIRO_FRMSOCIO_DESPESAS::detalharParcela(int linha)
{
    LBLPARCELA->setText(GRIDDADOS->texto(linha, 1));
    LBLnDup->setText(GRIDDADOS->texto(linha, 2));
    const QString vencimento = GRIDDADOS->texto(linha, 3);
    if (!vencimento.isEmpty()) {
        LBLDATAVENCIMENTO->setText(vencimento);
        MSKDT_VCTO->setText(vencimento);
    } else {
        // Only the label falls back to the session date here; the due date box keeps what it had.
        LBLDATAVENCIMENTO->setText(sessao().data.toString(QStringLiteral("dd/MM/yyyy")));
    }
    LBLITEM = GRIDDADOS->texto(linha, 8);
    LBLVLLIQUIDO->setText(GRIDDADOS->texto(linha, 4));
    GRIDDADOS->hide();
    FRAOPFI_XML_DETALHE->show();
}

// Confirms the instalment under detail: the checks run first, then the list is read again so that
// its OK marks are current, and at the end the list takes the panel's place.
void FINANCEIRO_FRMSOCIO_DESPESAS::BTCONFIRMA_COBRA_Click()
{
    if (!consistir())
        return;
    CARREGAR_GRIDDUPLICATA();
    const std::optional<qint32> xml = codigoDe(LBLVNRXML);
    // "Concluir" appears when there is no XML number to follow or when every instalment of the XML
    // is already entered.
    if (!xml || despesa_socio::xmlTodoLancado(*xml))
        BtConcluir->show();
    BtAbortar->show();
    BTCANCELAR->hide();
    BTCANCELAR_COBR_Click();
}

void FINANCEIRO_FRMSOCIO_DESPESAS::BTCANCELAR_COBR_Click()
{
    FRAOPFI_XML_DETALHE->hide();
    GRIDDADOS->show();
}

void FINANCEIRO_FRMSOCIO_DESPESAS::BTPAGAR_Click()
{
    // ENCERRAR is the mode for which MOSTRAR_OBJETOS() brings the payment tab to the front.
    reiniciarEm(u"ENCERRAR");
}

// ---- the saves ----

bool FINANCEIRO_FRMSOCIO_DESPESAS::gravar(const lancamentos::Lancamento &l)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    lancamentos::Conclusao r;
    try {
        // The save can fail in two ways: a step that throws is recorded by the handler below,
        // while a refusal comes back with gravada false and a notice to show. Both return false,
        // and the callers then leave the screen as it is.
        r = despesa_socio::gravarDespesa(c, l, sessao());
    } catch (const db::FalhaDoPasso &f) {
        // The expense and the bill writers have traps of their own.
        ui::registrarFalhaDoPasso(*this, f);
        return false;
    }
    if (!r.gravada) {
        ui::mostrarAviso(r.aviso, this);
        return false;
    }
    // The new numbers reach the screen only after a successful save. resultado() reads
    // LBLNR_DESPESA, so it has to be called after gravar().
    LBLSPS_NEW = QString::number(r.SPS);
    LBLNR_DESPESA->setText(QString::number(r.numero));
    VALIDAR_STATUS();
    return true;
}

// Built from what the screen shows at the moment of the call, so it must run before a restart
// clears the fields. A label without a number gives expense 0.
DespesaLancada FINANCEIRO_FRMSOCIO_DESPESAS::resultado() const
{
    const cadastros::EscolhaOperacao &e = seletor->escolha();
    DespesaLancada d;
    d.NR_DESPESA = codigoDe(LBLNR_DESPESA->text()).value_or(0);
    d.PSE = PSE.value_or(0);
    d.passo = CMBSEL->currentText();
    d.tipoOpfi = CMBTIPO_OPFI->currentText();
    d.formaOpfi = CMBFORMA_OPFI->currentText();
    d.operacao = CMBOPERACAO_FINANCEIRA->currentText();
    d.vencimento = MSKDT_VCTO->text();
    d.tOPFI = e.tOPFI;
    d.fOPFI = e.fOPFI;
    d.OPFI = e.OPFI;
    return d;
}

// Saves, then lets the step decide how the screen ends: freight purchase, fiscal origin and NFe
// issuer close it with accept(), and the other steps start it over for the next expense.
void FINANCEIRO_FRMSOCIO_DESPESAS::BtSalvar_Click()
{
    if (!consistir())
        return;
    // A plain save writes one bill for the whole value, under the XML opener too:
    // only "Concluir" follows the XML's instalments.
    if (!gravar(lancamento(false)))
        return;
    const QString passo = CMBSEL->currentText();
    // The freight form handed in by the opener comes before one that is merely open. With neither,
    // the screen just closes.
    if (passo == u"COMPRA") {
        // The freight sub-form takes the terms when one is open; nothing else is written.
        if (ReceptorFrete *frete = abertura_.frete ? abertura_.frete : aberturas::freteAberto()) {
            const cadastros::EscolhaOperacao &e = seletor->escolha();
            frete->receberPagamento({TXTvDESPESA->text(), CMBTIPO_OPFI->currentText(),
                                               CMBFORMA_OPFI->currentText(), CMBOPERACAO_FINANCEIRA->currentText(),
                                               e.tOPFI, e.fOPFI, e.OPFI});
        }
        accept();
        return;
    }
    if (gTITULO_ORIGEM == u"FISCAL_CONTABIL" || passo == u"NOTA FISCAL SERVICO") {
        if (abertura_.receptor)
            abertura_.receptor->despesaLancada(resultado());
        accept();
        return;
    }
    if (passo == u"EMISSOR NFe") {
        accept();
        return;
    }
    reiniciarEm(ui::modo::INICIAR);
}

// The button has two jobs. Outside the XML route it saves nothing and turns the screen into a
// commission entry; on that route it saves the expense with the XML's instalments.
void FINANCEIRO_FRMSOCIO_DESPESAS::BtConcluir_Click()
{
    if (!rotaXml()) {
        concluirComissao();
        return;
    }
    if (!gravar(lancamento(true)))
        return;
    // The opener's list and billing status are refreshed before it is told of the expense, so its
    // handler finds them up to date.
    if (abertura_.receptor) {
        abertura_.receptor->CARREGAR_GRIDDUPLICATA();
        abertura_.receptor->VERIFICAR_STATUS_COBRANCA();
        abertura_.receptor->despesaXmlLancada(resultado());
    }
    accept();
}

// Prepares the commission and leaves the save to "Salvar". INCLUIR is put straight into
// LBLPROCESSO without a restart, so the presets MOSTRAR_OBJETOS() makes for that mode, such as
// today's dates, aren't written over what was typed.
void FINANCEIRO_FRMSOCIO_DESPESAS::concluirComissao()
{
    LBLPROCESSO = ui::modo::INCLUIR.toString();
    FRARAZAOSOCIAL->hide();
    FRAESTATISTICA->show();
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const std::optional<despesa_socio::Comissao> comissao =
        despesa_socio::classificarComissao(c, codigoDe(LBLcRS).value_or(0));
    // When no class is found all three fields are emptied, so that nothing of an earlier partner's
    // class remains.
    LBLNOME_GASTO = comissao ? comissao->classe : QString();
    codigoGasto1 = comissao ? std::optional<qint32>(comissao->codigo1) : std::nullopt;
    codigoGasto2 = comissao ? std::optional<qint32>(comissao->codigo2) : std::nullopt;
    // A default-built Comissao supplies the expense type and its name, so these are the same
    // whether or not the partner was classified above.
    const despesa_socio::Comissao tipo;
    LBLIDtDespesa = QString::number(tipo.IDtDespesa);
    // The type is added only when the list lacks it, which avoids a double entry and ensures that
    // the selection below finds it.
    if (CMBOPCAO->findText(tipo.tipo) < 0)
        CMBOPCAO->addItem(tipo.tipo);
    CMBOPCAO->setCurrentIndex(CMBOPCAO->findText(tipo.tipo));
    CMBFORMA_OPFI->setEnabled(false);
    CMBOPERACAO_FINANCEIRA->setEnabled(false);
    BtConcluir->hide();
    BtSalvar->show();
}

} // namespace arv::tesouraria
