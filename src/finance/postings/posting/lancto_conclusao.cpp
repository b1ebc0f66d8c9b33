// What the posting screen hands to the posting engine, and what it does once
// the engine has concluded: start again in its mode, or hand the result back
// to the screen that opened it.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "core/ui/falha_passo_tela.h"
#include "finance/ledger/motor.h"
#include "finance/ledger/nomes_escritores.h"
#include "finance/ledger/pagamento_composto.h"
#include "finance/openers/frete.h"
#include "finance/postings/posting/grade_pagamento_composto.h"
#include "finance/postings/posting/lancto_interno.h"
#include "parties/sis_subfrmfilial.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <map>

namespace arv::lancamentos {

namespace {

// Turns a key held as text into a number. Text without a readable key gives nullopt, so the
// posting carries an absent key and not a 0. A "0" that does read as a number comes through as 0,
// which is why montarLancamento tests nAEF for zero separately.
Codigo codigo(const QString &t)
{
    const auto n = db::chaveNumerica(t);
    if (!n)
        return std::nullopt;
    return static_cast<qint32>(*n);
}

// Keeps "no amount given" apart from an amount of zero: blank text gives nullopt, while "0,00" is
// a real value. Other text is read in the Brazilian form, as in "1.234,56", and extra decimals
// round half up.
std::optional<texto::Dinheiro> dinheiro(const QString &t)
{
    if (t.trimmed().isEmpty())
        return std::nullopt;
    return texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima);
}

// Tries the Brazilian form first and the database form second, since a field may hold either. Text
// that fits neither, blank included, gives a null QDate, so users of these dates must test them
// for validity.
QDate dataDe(const QString &t)
{
    if (const auto d = texto::lerDataBrasil(t))
        return *d;
    return texto::lerDataBanco(t).value_or(QDate());
}

} // namespace

// Takes a snapshot of the window for the engine and changes nothing on it. Much of the state lives
// in label texts filled by the click handlers, so those must have run first. BtConfirmar_Click and
// concluir each build a fresh one, and a value changed between the two is picked up.
Lancamento FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarLancamento() const
{
    Lancamento l;
    // Anything other than the revenue side is booked as an expense, LadoLancamento::Nenhum
    // included.
    l.natureza = lado() == LadoLancamento::Receita ? Natureza::Receita : Natureza::Despesa;
    l.PRC = PRC.value_or(0);
    l.PSE = PSE.value_or(0);

    l.IDtRS = codigo(LBLIDtRS);
    l.CRS = codigo(LBLCRS);
    l.CMZ = codigo(LBLCMZ);
    l.razaoSocial = LBLRAZAO_SOCIAL_SEL->text();
    l.razaoSocialLote = RAZAO_SOCIAL_BOLETO;
    l.tipoRazao = CMBTIPORAZAO->currentText();

    l.IDtRecDesp = codigo(LBLIDtRECDESP);
    l.CCSP = codigo(LBLcCSP);
    // No open bookkeeping period is no period at all.
    l.nAEF = codigo(LBLnAEF);
    if (l.nAEF == 0)
        l.nAEF.reset();

    l.cMO = codigo(LBLcMO);
    // The rate stays unset when the label is blank. The currency list's handler blanks it when no
    // quotation above zero is found.
    if (!LBLCFMO->text().isEmpty())
        l.CFMO = texto::Taxa::doBrasil(LBLCFMO->text(), texto::Arredondamento::MetadeParaCima);
    l.valor = dinheiro(TXTvValor->text());
    l.operacaoEscolhida = OPERACAO_ESCOLHIDA;

    l.tOPFI = codigo(LBLtOpfi);
    l.fOPFI = codigo(LBLfOpfi);
    l.OPFI = codigo(LBLOPFI);
    l.pOPFI = codigo(LBLpOPFI);
    l.prazo = CMBPRAZO_OPFI->currentText();
    // Falls back to 1 when the label holds no readable count, so this field always has a value,
    // unlike the optional keys around it.
    l.TPAR = static_cast<int>(db::chaveNumerica(LBLTPAR).value_or(1));

    l.cCTA = codigo(LBLcCTA);
    l.nomeConta = CMBNOME_CONTA->currentText();

    l.CTRLE = LBLCTRL;
    l.NR_CTRLE = codigo(LBLNRCTRL->text());

    l.documento = TXTDOCUMENTO->text();
    l.observacao = TXTOBSERVACAO->text();
    l.dataLancamento = dataDe(MSKDT_DESPREC->text());
    l.vencimento = dataDe(MSKDT_VCTO->text());
    l.pagamento = dataDe(MSKDT_PAGO->text());

    // The model's key comes from nIDmDF because CMBMODELOFISCAL_Click overwrites LBLMDF with the
    // model's code after saving the key. Zero means no key was read, and the field stays unset.
    if (nIDmDF != 0)
        l.IDmDF = nIDmDF;
    l.mDF = LBLMDF;
    l.NR_DF = TXTNR_DF->text();
    l.DT_DF = dataDe(MSKDT_DF->text());

    l.mDFat = codigo(LBLmDFat);
    l.NR_NFFat = TXTNR_NFFAT->text();
    l.DT_NFFat = dataDe(MSKDT_NFFAT->text());

    l.pagarAgora = OPTPAGARAGORA->isChecked();
    l.valorPagar = dinheiro(TXTVALOR->text());
    l.valorDado = dinheiro(TXTvDADO->text());
    l.trocoDado = dinheiro(TXTvTrocoDado->text());
    l.valorPago = dinheiro(LBLvPago->text());
    l.valorTotal = dinheiro(LBLvTOTAL->text());
    l.valorLancado = dinheiro(LBLvLANCADO->text());
    l.valorAberto = dinheiro(LBLvAberto->text());
    l.nPagCp = codigo(LBLnPagCp);
    l.SPSTela = codigo(LBLSPS_NEW);

    // The slips of the last bank-slip list, whichever list of the batch the grid shows now.
    if (l.loteBoletos())
        l.lote = loteAPagar_;
    return l;
}

// Asks by the composite payment's key instead of reading LBLvLANCADO, because
// SEGUIR_VALOR_NA_PAGINA rewrites that label from this result.
texto::Dinheiro FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::valorDadoComposto() const
{
    return valorJaDado(codigo(LBLnPagCp));
}

// The process word is set before the checks and the status update, so both run with it in place.
// If consistir refuses, the word stays but nothing is concluded.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BtConcluir_Click()
{
    LBLPROCESSO = PRC == prc::BOLETO_DUPLICATA ? palavra::AT_PAGTO.toString() : palavra::CONCLUIR.toString();
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    concluir(lancamentos::Botao::Concluir);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTENCERRAR_Click()
{
    LBLPROCESSO = palavra::ENCERRAR.toString();
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    // For this procedure the checks and the status update run under ENCERRAR, and the word changes
    // only just before concluding. BtConcluir_Click sets AT_PAGTO from the start.
    if (PRC == prc::BOLETO_DUPLICATA)
        LBLPROCESSO = palavra::AT_PAGTO.toString();
    concluir(lancamentos::Botao::Encerrar);
}

// Stores one line of a composite payment, creating its header with the first line. It does not
// conclude the posting: that is left to BTENCERRAR_Click, whose button appears once the lines are
// complete.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BtConfirmar_Click()
{
    LBLPROCESSO = palavra::CONFIRMAR.toString();
    if (!consistir())
        return;
    const Lancamento l = montarLancamento();
    // A failing writer is recorded under its own tag and name, the header's or the line's.
    EtapaComposto etapa = LBLnPagCp.isEmpty() ? EtapaComposto::Cabecalho : EtapaComposto::Linha;
    LinhaConfirmada r;
    // The exception is held here because the tag to record it under depends on etapa, which is
    // settled only when the writer has stopped. It is then thrown again inside guardar.
    std::exception_ptr falha;
    try {
        r = confirmarLinhaComposta(l, sessao(), &etapa);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) {
        guardar(QStringLiteral("F-0050-00030"),
                etapa == EtapaComposto::Cabecalho ? QStringLiteral("GRAVAR_FIN_PAGAMENTO_COMPOSTO ")
                                                  : QStringLiteral("GRAVAR_FIN_PAGAMENTO_COMPOSTO_ARQDADOS "),
                [&falha] { std::rethrow_exception(falha); });
        return;
    }
    // A refusal is not an exception. LBLnPagCp is left as it was, so a refused first line is tried
    // again as a header.
    if (!r.gravada) {
        ui::mostrarAviso(r.aviso, this);
        return;
    }
    // From here on the payment has a key. If it is 57, the next confirmation sends nPagCp 57 and
    // starts at Linha instead of Cabecalho, so its line joins the same payment.
    LBLnPagCp = QString::number(r.nPagCp);
    // The grid's layout and load are procedures of their own, each under its own tag.
    guardar(QStringLiteral("X-0706-00041"), QStringLiteral("CARREGAR_GRIDOPERACAO"), [this, &r] {
        guardar(QStringLiteral("X-0706-00040"), QStringLiteral("AJUSTAR_GRIDOPERACAO"),
                [this] { AJUSTAR_GRIDPAGTOCOMPOSTO(*GRIDOPERACAO); });
        GRIDOPERACAO->adicionarLinhas(linhasGridPagtoComposto(r.nPagCp));
    });
    LBLvLANCADO->setText(lancto_tela::quatroCasas(r.lancado));
    LBLvAberto->setText(r.aberto.formatar());
    FRAOPFI_GRID->show();
    // The casts give the braced list a single element type, which the loop needs when the frames
    // are of different classes.
    for (QWidget *q : {static_cast<QWidget *>(FRAOPFI_BOLETO), static_cast<QWidget *>(FRAOPFI_CtaCartao),
                       static_cast<QWidget *>(FRAOPFI_CtaCC), static_cast<QWidget *>(FRAOPFI_DOCUMENTOOP)})
        q->hide();
    for (QPushButton *b : {BtConfirmar, BtConcluir, BTENCERRAR})
        b->hide();
    // With a total of 100,00, a line of 60,00 leaves the payment open: the amount is cleared and
    // focused for the next line. A second line of 40,00 completes it, and only BTENCERRAR comes
    // back.
    if (!r.completo()) {
        LBLMTIPO_OPFI_Click();
        TXTVALOR->clear();
        TXTVALOR->setFocus(Qt::OtherFocusReason);
    } else {
        BTENCERRAR->show();
    }
}

namespace {

// The tags and names under which this screen's writers record a failure: most
// keep the tags of the screens they were copied from.
std::map<Escritor, NomeDoEscritor> nomesDosEscritores()
{
    const auto n = &NomeDoEscritor::de;
    std::map<Escritor, NomeDoEscritor> nomes = nomesDaDespesaDoLancamento();
    // insert never replaces a key already in the map, so a writer named by
    // nomesDaDespesaDoLancamento keeps that name even if it is listed again here. Trailing spaces
    // are part of the names as recorded.
    nomes.insert({
        {Escritor::VinculoContabil, n("F-0493-00048", "GRAVAR_FISCAL_CONTABIL_ARQLCDF ")},
        {Escritor::NfseTerceiro, n("F-0493-00087", "GRAVAR_FISCAL_ARQLF_NFSe_TERCEIRO")},
        {Escritor::Receita, n("L-0522-00065", "GRAVAR_FIN_RECEITA")},
        {Escritor::Fatura, n("L-0522-00064", "GRAVAR_FIN_RECEITA_FATURA")},
        {Escritor::OrigemFilial, n("F-0050-00030", "GRAVAR_FIN_DESPESAnLDesp ")},
        {Escritor::RegistroReceita, n("F-0050-00030", "GRAVAR_FIN_RECEITA_ARQLANCAMENTO  ")},
        {Escritor::NotaFatura, n("D-0245-00088", "GRAVAR_FIN_RECEITA_NFFATURA")},
        // Both adjustment writers of a batch report under one tag and name.
        {Escritor::Ajuste, n("Y-0454-00048", "GRAVAR_FIN_AJUSTE ")},
        {Escritor::AjusteDuplicata, n("Y-0454-00048", "GRAVAR_FIN_AJUSTE ")},
        {Escritor::Operacao, n("X-0706-00054", "OPTPAGARAGORA_Click")},
        {Escritor::Deposito, n("F-00241-00088", "GRAVAR_FIN_CONTA_MOVE_DEPOSITO")},
        {Escritor::Saque, n("F-00240-00064", "GRAVAR_FIN_CONTA_MOVE_SAQUE")},
        {Escritor::Baixa, n("F-00240-00061", "GRAVAR_FIN_CONTA_OPCX_BAIXA")},
        {Escritor::DuplicataBaixada, n("F-0242-00071", "GRAVAR_fin_conta_opcx_baixa_ARQDADOS")},
        {Escritor::FaturaBaixada, n("F-0242-00071", "GRAVAR_fin_conta_opcx_baixa_ARQDADOS")},
        {Escritor::Movimento, n("F-00240-00065", "GRAVAR_FIN_CONTA_MOVE")},
    });
    return nomes;
}

} // namespace

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::concluir(lancamentos::Botao botao)
{
    Conclusao c;
    try {
        db::PassoDaGravacao passo(CFS);
        // A named object, so that the names stay in force until salvar has finished; as a
        // temporary it would be gone before the writers run.
        const NomesDosEscritores nomes(passo, nomesDosEscritores());
        // The qualifier is needed: plain concluir would find this member function and not the
        // engine's free function.
        c = passo.salvar([&] { return lancamentos::concluir(montarLancamento(), sessao(), botao); });
    } catch (const db::FalhaDoPasso &f) {
        // Each writer has a trap of its own.
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    if (!c.gravada) {
        ui::mostrarAviso(c.aviso, this);
        return;
    }
    // The slips of the batch taken out elsewhere, and so not paid.
    if (c.aviso)
        ui::mostrarAviso(c.aviso, this);
    // A number of 0 shows as blank. The field is filled before the return to the opener below,
    // which reads the number from it.
    TXTNR_DESPREC->setText(c.numero ? QString::number(c.numero) : QString());
    LBLSPS_NEW = QString::number(c.SPS);
    if (!c.titulos.empty()) {
        // Both labels take the last title's number: titles 101, 102 and 103 leave 103 in each.
        LBLNR_DUPLICATA = QString::number(c.titulos.back().numero);
        LBLNR_FATURA = LBLNR_DUPLICATA;
    }
    // Step 4219 hands its terms to the freight sub-form open behind it, if any.
    if (PSE == lancamentos::etapa::XmlParcelas)
        if (aberturas::ReceptorFrete *frete = aberturas::freteAberto())
            frete->receberPagamento({TXTVALOR->text(), CMBTIPO_OPFI->currentText(), CMBFORMA_OPFI->currentText(),
                                     CMBOPERACAO_FINANCEIRA->currentText(), LBLtOpfi.toInt(), LBLfOpfi.toInt(),
                                     LBLOPFI.toInt()});
    // When another screen opened this one, the number goes back before accept closes the window,
    // and the reset below is skipped. The opener may have given no receiver, so retorno is tested.
    if (modoDeAcesso(LBLOUTROFORM)) {
        if (abertura_.retorno)
            abertura_.retorno->lancamentoConcluido(TXTNR_DESPREC->text());
        accept();
        return;
    }
    // The next posting starts from a clean screen.
    BtCancelar_Click();
}

// ---- branch picker of the search panel ----------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::abrirFilial()
{
    // This screen is passed twice, as the opener the picker talks to and as its parent window.
    partes::abrirSisSubfrmFilial(sessao(), *this, this);
}

partes::MatrizDoAbridor FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::matrizEscolhida() const
{
    return {LBLCRS, LBLMATRIZ, LBLIDtRS};
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::receberEscolhaFilial(const partes::EscolhaFilial &)
{
    // The picker hands nothing back to this screen: its title is none it serves.
}

// Empty because receberEscolhaFilial keeps nothing from the picker, so there is no branch choice
// to clear.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::limparParteFilial() {}

} // namespace arv::lancamentos
