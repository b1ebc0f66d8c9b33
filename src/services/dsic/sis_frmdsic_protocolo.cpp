// The protocol side of the development-protocol screen: its checks, the display
// of a stored protocol, the three actions that store (SALVAR, PDS, Concluir),
// the positions and the protocol sheet.
#include "services/dsic/sis_frmdsic.h"

#include "core/db/relogio.h"
#include "core/print/escolha_impressora.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "services/cascata_documentacao.h"
#include "services/dsic/dsic_dados.h"
#include "services/dsic/dsic_impressao.h"
#include "services/dsic/sis_frmdsic_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>
#include <utility>

namespace arv::servicos {

using namespace dsic::ids;

namespace {

// Stands in LBLNR_DSIC for a number while the protocol is not stored. CONSISTE and
// BtConcluir_Click compare with it to tell a creation from a position on a stored protocol.
const QString kNovo = QStringLiteral("NOVO");

} // namespace

// The writer that failed is known only after the fact, so the body runs unguarded, keeps etapa
// current through the pointer, and its exception is raised again inside guardarDsic under that
// writer's tag. Callers notice a failure by their own optional result staying empty.
void SIS_FRMDSIC::gravarDsic(const std::function<void(dsic::Escritor *)> &corpo)
{
    // A failure before the body names another writer counts as the protocol's, procedure 80.
    dsic::Escritor etapa = dsic::Escritor::Protocolo;
    std::exception_ptr falha;
    try {
        corpo(&etapa);
    } catch (...) {
        falha = std::current_exception();
    }
    if (!falha)
        return;
    // Turns the last writer into its tag number and name: Posicao, for one, gives 92. Protocolo
    // leaves the switch for the return below it, which also serves as the fallback.
    const auto [procedimento, nome] = [etapa]() -> std::pair<int, QString> {
        switch (etapa) {
        case dsic::Escritor::Erro: return {GRAVAR_ARVENTIS_ERRO_, QStringLiteral("GRAVAR_ARVENTIS_ERRO")};
        case dsic::Escritor::Posicao:
            return {GRAVAR_ARVENTIS_DSIC_PDS_ARQPOSICAO_, QStringLiteral("GRAVAR_ARVENTIS_DSIC_PDS_ARQPOSICAO")};
        case dsic::Escritor::Passo:
            return {GRAVAR_ARVENTIS_DOC_PSE_PROCESSO_, QStringLiteral("GRAVAR_ARVENTIS_DOC_PSE_PROCESSO")};
        case dsic::Escritor::Protocolo: break;
        }
        return {GRAVAR_ARVENTIS_DSIC_, QStringLiteral("GRAVAR_ARVENTIS_DSIC")};
    }();
    // Rethrown from the captured pointer, so the guard meets the original exception with its type
    // intact.
    guardarDsic(procedimento, nome, [&falha] { std::rethrow_exception(falha); });
}

int SIS_FRMDSIC::prioridade() const
{
    // The position in this array is the priority: 0 for BAIXA up to 3 for SUPERALTA. MOSTRAR_DADOS
    // indexes an array in the same order, so the two must change together.
    const QRadioButton *opcoes[] = {OPTPRI_BAIXA, OPTPRI_MEDIA, OPTPRI_ALTA, OPTPRI_SUPERALTA};
    for (int i = 0; i < 4; ++i)
        if (opcoes[i]->isChecked())
            return i;
    // No button checked. The sheet receives the -1 as it is, while the saves raise it to 0.
    return -1;
}

// Returns the first complaint of the mode, or nothing when it passes. A mode without a branch
// here, such as SEL_ERRO, passes at once. SEL is more than a check: on success it also records
// which protocol was found.
std::optional<ui::Inconsistencia> SIS_FRMDSIC::checar(const QString &m)
{
    auto falha = [](const QString &texto, QWidget *controle = nullptr) {
        return std::optional<ui::Inconsistencia>(ui::Inconsistencia{texto, controle, QString()});
    };
    if (m == modo::SEL) {
        bool ok = false;
        const qint32 nr = TXTNUMERO->text().toInt(&ok);
        // Text that is no number skips the lookup and ends in the same message as an unknown
        // protocol.
        const std::optional<qint32> idt = ok ? dsic::tipoDoProtocolo(nr) : std::nullopt;
        if (!idt)
            return falha(QStringLiteral(" PROTOCOLO DSIC NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"));
        // Number and type are set together, because MOSTRAR_DADOS reads the protocol by the first
        // and decides by the second whether to fill the error panel. The number is written back as
        // parsed, so "0123" becomes "123".
        LBLNR_DSIC->setText(QString::number(nr));
        LBLIDtDSIC = QString::number(*idt);
    } else if (m == modo::GERAR) {
        if (CMBMODULOARVENTIS->currentText().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORME O MODULO DO SISTEMA ARVENTIS"));
        if (CMBFORMULARIO->currentText().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORME O FORMULARIO DO SISTEMA ARVENTIS"));
        if (TXTDETALHE_DSIC->toPlainText().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORME O DETALHE DA DSIC"), TXTDETALHE_DSIC);
    } else if (m == modo::GERAR_PDS) {
        if (LBLPSE_CSTA->text().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORME O PROCESSO"));
        // Looks for a protocol of the same step and the same type, so LBLIDtDSIC must already be
        // set, as prepararPds does. BTPDS_Click still handles an existing protocol reported by the
        // save itself.
        if (const auto existente = dsic::protocoloDoPasso(LBLPSE_CSTA->text().toInt(), LBLIDtDSIC.toInt()))
            return falha(QStringLiteral(" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> ") + QString::number(*existente));
        if (CMBPOSICAO_PDS->currentText().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO PROCESSO DSIC"), CMBPOSICAO_PDS);
    } else if (m == modo::CONCLUIR) {
        if (TXTPOSICAO_DSIC->toPlainText().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO DSIC"), TXTPOSICAO_DSIC);
        if (CMBPOSICAO_DSIC->currentText().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORME O TIPO DE POSIÇÃO DO DSIC"), CMBPOSICAO_DSIC);
    }
    return std::nullopt;
}

std::optional<ui::Inconsistencia> SIS_FRMDSIC::CONSISTE()
{
    // "Concluir" on a protocol not stored yet: the creation's checks and the
    // position's, all before anything is written.
    if (LBLPROCESSO == modo::CONCLUIR && LBLNR_DSIC->text() == kNovo)
        if (auto f = checar(modo::GERAR.toString()))
            return f;
    // For a new protocol being concluded this is the second round, so a creation complaint is told
    // before a position one.
    return checar(LBLPROCESSO);
}

bool SIS_FRMDSIC::validarEm(const QString &m)
{
    // CONSISTE takes the mode from LBLPROCESSO, so it has to be set before consistir() runs. It
    // keeps the new mode afterwards, even when the check fails.
    LBLPROCESSO = m;
    return consistir();
}

// Fills the tabs from the protocol whose number is in LBLNR_DSIC, then lets MOSTRAR_ERRO complete
// a CES from its error.
void SIS_FRMDSIC::MOSTRAR_DADOS()
{
    bool ok = false;
    const qint32 nr = LBLNR_DSIC->text().toInt(&ok);
    // An empty label or "NOVO" is no number: there is nothing stored to read, and the controls
    // stay as they are.
    if (!ok)
        return;
    // A deleted protocol passes the number lookup but is not read: it shows empty,
    // never what the protocol or error shown before it left on the tabs. The error's
    // own values come from its live row only (MOSTRAR_ERRO): a protocol whose error is
    // no longer live, or that has none, shows none of the previous error's.
    const std::optional<dsic::ProtocoloExibido> lido = dsic::lerProtocolo(nr);
    for (QLabel *l : {LBLCOD_ERRO, LBLERRO, LBLQTDE})
        l->clear();
    // Always holds a value: value_or supplies a default protocol when none was read, so the
    // accesses below are valid and write its default values over the old ones.
    const std::optional<dsic::ProtocoloExibido> p = lido.value_or(dsic::ProtocoloExibido{});
    LBLNR_ERRO->setText(p->nrErro);
    LBLCODCMS->setText(p->lugar.cms);
    mostrarTexto(CMBMODULOARVENTIS, p->lugar.modulo);
    LBLCODCFS->setText(p->lugar.cfs);
    mostrarTexto(CMBFORMULARIO, p->lugar.formulario);
    MSKDATAEMISSAO->setText(p->emissao ? texto::FORMATAR_DATA(*p->emissao) : QString());
    LBLHREMISSAO = p->hora;
    LBLCUS = p->cus;
    LBLAST->setText(p->lugar.ast);
    mostrarTexto(CMBDOC_AST, p->lugar.assunto);
    LBLTOP->setText(p->lugar.top);
    mostrarTexto(CMBDOC_TOPICO, p->lugar.topico);
    LBLPRC_CSTA->setText(p->lugar.prc);
    mostrarTexto(CMBDOC_PROCEDIMENTO, p->lugar.procedimento);
    LBLPSE_CSTA->setText(p->lugar.pse);
    mostrarTexto(CMBPROCESSOS, p->lugar.sel);
    TXTTITULO->setText(p->titulo);
    TXTDETALHE_DSIC->setPlainText(p->descricao);
    LBLIDPSE->setText(p->idpse);
    mostrarTexto(CMBPOSICAO_PDS, p->estadoProcesso);
    LBLSTATUS_ERRO->setText(p->status);
    // The stored priority, so that a reprint and a position start from it.
    QRadioButton *opcoes[] = {OPTPRI_BAIXA, OPTPRI_MEDIA, OPTPRI_ALTA, OPTPRI_SUPERALTA};
    // A negative priority has no button and must not reach the array; 2 checks OPTPRI_ALTA.
    if (p->prioridade >= 0)
        opcoes[p->prioridade]->setChecked(true);
    // Builds "name-date-time" from the values just shown, dropping the last part when the hour is
    // empty.
    const std::optional<QString> nome = dsic::nomeUsuario(LBLCUS);
    if (nome) {
        if (nome->isEmpty())
            LBLFCEMDTHR_DSIC->clear();
        else
            LBLFCEMDTHR_DSIC->setText(*nome + u'-' + MSKDATAEMISSAO->texto()
                                      + (LBLHREMISSAO.isEmpty() ? QString() : u'-' + LBLHREMISSAO));
    } else {
        // A protocol without a live writer names none: never the previous protocol's.
        LBLFCEMDTHR_DSIC->clear();
    }
    // Kept last. MOSTRAR_ERRO needs the LBLNR_ERRO set above, and it overwrites LBLCUS,
    // LBLHREMISSAO and MSKDATAEMISSAO with the error's own values; run earlier, it would put the
    // error's issuer and date on the protocol's line.
    if (LBLIDtDSIC == QString::number(dsic::kCes))
        guardarDsic(MOSTRAR_ERRO_, QStringLiteral("MOSTRAR_ERRO"), [this] { MOSTRAR_ERRO(); });
}

// An unknown number is cleared and the focus returns to the box. For a known one, the SEL check
// has already stored number and type by the time INICIAR_TELA runs.
void SIS_FRMDSIC::TXTNUMERO_Enter()
{
    if (TXTNUMERO->text().isEmpty())
        return;
    if (!validarEm(modo::SEL.toString())) {
        TXTNUMERO->clear();
        TXTNUMERO->setFocus(Qt::OtherFocusReason);
        return;
    }
    INICIAR_TELA();
}

void SIS_FRMDSIC::TXTDETALHE_DSIC_Change()
{
    CHKFIN->show();
}

void SIS_FRMDSIC::prepararPds()
{
    TABGERAL->show();
    mostrarAba(DSIC);
    FRAPDS->show();
    BTPDS->show();
    // Hidden only until the detail text changes, when TXTDETALHE_DSIC_Change shows it again.
    CHKFIN->hide();
    LBLIDtDSIC = QString::number(dsic::kPds);
    LBLNR_DSIC->setText(kNovo);
    TXTTITULO->setText(CMBPROCESSOS->currentText());
    // The day is the session's date; only the time of day is taken from db::agora().
    LBLFCEMDTHR_DSIC->setText(sessao().usuario + u'-' + texto::FORMATAR_DATA(sessao().data) + u'-'
                              + db::agora().time().toString(u"HH:mm:ss"));
    TABGERAL->setCurrentIndex(DSIC);
}

// The saves send the id held in LBLIDPSE, not the chosen text, so the choice is translated here.
void SIS_FRMDSIC::CMBPOSICAO_PDS_Click()
{
    if (const std::optional<qint32> id = dsic::estadoDoTexto(CMBPOSICAO_PDS->currentText()))
        LBLIDPSE->setText(QString::number(*id));
}

void SIS_FRMDSIC::CHKFIN_Click()
{
    mostrarAba(POSICAO);
    btconcluir->show();
    // From here the save goes through Concluir, which creates the protocol itself when the number
    // is still "NOVO".
    BTSALVAR->hide();
    // Emptied first so that a second click does not double the two entries.
    CMBPOSICAO_DSIC->clear();
    CMBPOSICAO_DSIC->addItems({kAdicionar.toString(), kEncerrar.toString()});
    // A combo box selects its first entry when filled from empty. Without this reset the CONCLUIR
    // check would accept "ADICIONAR" although nobody chose it.
    CMBPOSICAO_DSIC->setCurrentIndex(-1);
    TABGERAL->setCurrentIndex(POSICAO);
}

// Gathers what the screen holds for a creation, shared by SALVAR, PDS and Concluir; user and date
// come from the session.
dsic::NovoProtocolo SIS_FRMDSIC::novoProtocolo() const
{
    dsic::NovoProtocolo p;
    p.idt = LBLIDtDSIC;
    p.pse = LBLPSE_CSTA->text();
    p.prc = LBLPRC_CSTA->text();
    p.cms = LBLCODCMS->text();
    p.titulo = TXTTITULO->text();
    p.descricao = TXTDETALHE_DSIC->toPlainText();
    p.cus = sessao().CUS;
    // With no priority chosen, -1 becomes 0, the lowest.
    p.prioridade = std::max(prioridade(), 0);
    p.data = sessao().data;
    return p;
}

void SIS_FRMDSIC::avisarJaExiste(qint32 nrDsic)
{
    ui::MSG(QStringLiteral(" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> ") + QString::number(nrDsic), QString(), this);
}

void SIS_FRMDSIC::BtSalvar_Click()
{
    if (!validarEm(modo::GERAR.toString()))
        return;
    std::optional<dsic::Criacao> feito;
    gravarDsic([this, &feito](dsic::Escritor *etapa) {
        feito = dsic::gerarProtocolo(novoProtocolo(), LBLNR_ERRO->text(), etapa);
    });
    // Empty means the save failed inside gravarDsic: no number to show, nothing to print, and the
    // screen keeps its data.
    if (!feito)
        return;
    if (feito->existente) {
        avisarJaExiste(*feito->existente);
        return;
    }
    // Set before printing, since folha() takes the protocol number from this label.
    LBLNR_DSIC->setText(QString::number(feito->nrDsic));
    // Printed once the protocol is stored: a printer failure loses nothing.
    IMPRIMIR_DSIC();
    ui::MSG(QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"), QString(), this);
    BtCancelar_Click();
}

void SIS_FRMDSIC::BTPDS_Click()
{
    if (!validarEm(modo::GERAR_PDS.toString()))
        return;
    std::optional<dsic::Criacao> feito;
    gravarDsic([this, &feito](dsic::Escritor *etapa) {
        feito = dsic::gerarPds(novoProtocolo(), LBLIDPSE->text(), sessao().data, etapa);
    });
    if (!feito)
        return;
    if (feito->existente) {
        avisarJaExiste(*feito->existente);
        return;
    }
    LBLNR_DSIC->setText(QString::number(feito->nrDsic));
    // With CHECKDSIC checked the protocol is stored without printing its sheet.
    if (CHECKDSIC->isChecked()) {
        ui::MSG(QStringLiteral("DOCUMENTO GERADO COM SUCESSO!!!"), QString(), this);
    } else {
        IMPRIMIR_DSIC();
        ui::MSG(QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"), QString(), this);
    }
    BtCancelar_Click();
}

void SIS_FRMDSIC::BtConcluir_Click()
{
    // Every check first, the position's included: nothing is half written.
    if (!validarEm(modo::CONCLUIR.toString()))
        return;
    dsic::Conclusao k;
    // Exactly one of the two is filled: the data for a new protocol, or the number of a stored
    // one.
    if (LBLNR_DSIC->text() == kNovo)
        k.criar = novoProtocolo();
    else
        k.nrDsic = LBLNR_DSIC->text();
    k.idt = LBLIDtDSIC;
    k.nrErro = LBLNR_ERRO->text();
    k.pse = LBLPSE_CSTA->text();
    k.idpse = LBLIDPSE->text();
    k.dataSessao = sessao().data;
    const QString tipo = CMBPOSICAO_DSIC->currentText();
    // Matches the wording that CHKFIN_Click put in the list, so both must use the same constants;
    // other text becomes Outra.
    k.posicao.tipo = tipo == kAdicionar  ? dsic::TipoPosicao::Adicionar
                     : tipo == kEncerrar ? dsic::TipoPosicao::Encerrar
                                         : dsic::TipoPosicao::Outra;
    k.posicao.texto = TXTPOSICAO_DSIC->toPlainText();
    k.posicao.descricao = TXTDETALHE_DSIC->toPlainText();
    k.posicao.prioridade = std::max(prioridade(), 0);
    k.posicao.cus = sessao().CUS;
    std::optional<dsic::Criacao> feito;
    gravarDsic([&k, &feito](dsic::Escritor *etapa) { feito = dsic::concluirProtocolo(k, etapa); });
    if (!feito)
        return;
    if (feito->existente) {
        avisarJaExiste(*feito->existente);
        return;
    }
    BtCancelar_Click();
}

// A copy of the controls as they stand, not a fresh read of the registry, so the tabs must be
// filled before printing.
dsic::FolhaDsic SIS_FRMDSIC::folha() const
{
    dsic::FolhaDsic f;
    f.empresa = sessao().empresa;
    f.idt = LBLIDtDSIC;
    f.nrDsic = LBLNR_DSIC->text();
    f.nrErro = LBLNR_ERRO->text();
    f.erro = LBLERRO->text();
    f.titulo = TXTTITULO->text();
    f.estadoProcesso = CMBPOSICAO_PDS->currentText();
    f.prioridade = prioridade();
    f.assunto = CMBDOC_AST->currentText();
    f.top = LBLTOP->text();
    f.topico = CMBDOC_TOPICO->currentText();
    f.prc = LBLPRC_CSTA->text();
    f.procedimento = CMBDOC_PROCEDIMENTO->currentText();
    f.pse = LBLPSE_CSTA->text();
    f.processo = CMBPROCESSOS->currentText();
    f.cms = LBLCODCMS->text();
    f.modulo = CMBMODULOARVENTIS->currentText();
    f.cfs = LBLCODCFS->text();
    f.formulario = CMBFORMULARIO->currentText();
    f.detalhe = TXTDETALHE_DSIC->toPlainText();
    return f;
}

void SIS_FRMDSIC::IMPRIMIR_DSIC()
{
    // Text edited on the tabs is therefore printed as edited. The job is named after the protocol,
    // "DSIC_123" for number 123.
    guardarDsic(IMPRIMIR_DSIC_, QStringLiteral("IMPRIMIR_DSIC"), [this] {
        const dsic::FolhaDsic f = folha();
        // On the run's current printer: this screen chooses none of its own.
        impressao::imprimirNaAtual(QStringLiteral("DSIC_") + f.nrDsic,
                                   [&f](impressao::EscritorPagina &e) { dsic::IMPRIMIR_DSIC(e, f); });
    });
}

void SIS_FRMDSIC::BTREIMPRIMIR_Click()
{
    IMPRIMIR_DSIC();
    ui::MSG(QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!"), QString(), this);
    BTREIMPRIMIR->hide();
    BtCancelar_Click();
}

} // namespace arv::servicos
