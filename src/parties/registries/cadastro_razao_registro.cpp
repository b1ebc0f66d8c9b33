#include "parties/registries/cadastro_razao.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "core/text/documentos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/mensagens.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace arv::partes {

namespace modo = ui::modo;

namespace {

const QString kTituloValidacao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
const QString kIsento = QStringLiteral("ISENTO");

// A stored date as the bank screen shows it; other texts as read.
QString dataMostrada(const QString &banco)
{
    const std::optional<QDate> d = texto::lerDataBanco(banco);
    return d ? texto::FORMATAR_DATA(*d) : banco;
}

// A stored name the pick list does not offer (a row deleted since, or a kind the
// list names otherwise) is still shown, without becoming an entry to pick.
void mostrarNomeFora(QComboBox *combo, const QString &nome)
{
    const bool fora = combo->currentIndex() < 0;
    if (!combo->isEditable())
        combo->setPlaceholderText(fora ? nome : QString());
    else if (fora)
        combo->setEditText(nome);
}

// The entry of a pick list whose code is the stored one; none when it is not listed.
void escolherCodigo(QComboBox *combo, const QString &codigo, const QString &nome)
{
    int indice = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (QString::number(combo->itemData(i).toLongLong()) == codigo) {
            indice = i;
            break;
        }
    combo->setCurrentIndex(indice);
    mostrarNomeFora(combo, nome);
}

} // namespace

void CadastroRazao::parteEscolhida(qint32 crs)
{
    LBLCRS->setText(QString::number(crs));
    reiniciarEm(modo::SEL);
}

void CadastroRazao::MOSTRAR_DADOS()
{
    bool ok = false;
    const qint64 crs = LBLCRS->text().toLongLong(&ok);
    if (!ok)
        return;
    const std::optional<RazaoLida> r = lerRazao(D.registro, crs);
    if (!r) {
        esvaziarRegistro();
        return;
    }
    const DadosRazao &d = r->d;
    LBLCRS->setText(d.CRS);
    LBLIDcRS = r->classeEncontrada;
    LBLIDtRS = d.IDtRS;
    if (D.registro.temClasseAdm) {
        // The kind list names the record's kind by its own code.
        LBLcRSADM = d.cRSADM;
        CMBTIPO->setCurrentIndex(CMBTIPO->findText(r->TIPO_RSADM));
        mostrarNomeFora(CMBTIPO, r->TIPO_RSADM);
    } else {
        escolherCodigo(CMBTIPO, d.IDtRS, r->TIPO);
    }
    if (CMBESPECIE_RS) {
        // Only a species the list holds is shown, its code with it.
        LBLIDeRS = D.registro.especieDoRegistro ? d.IDeRS : r->especieEncontrada;
        escolherCodigo(CMBESPECIE_RS, LBLIDeRS, r->ESPECIE_RS);
    }
    if (CMBBANCO) {
        LBLNR_BCO = d.NR_BCO;
        escolherCodigo(CMBBANCO, d.NR_BCO, r->FANTASIA_BANCO);
    }
    TXTNOMECLIENTE->setText(d.RAZAO_SOCIAL);
    TXTFANTASIA->setText(d.FANTASIA);
    if (TXTETIQUETA)
        TXTETIQUETA->setText(d.ETIQUETA);
    if (TXTAGENCIA) {
        TXTAGENCIA->setText(d.AGENCIA);
        TXTDV_AGENCIA->setText(d.DV_AG);
        TXTGERENTE->setText(d.GERENTE);
    }
    // The row's own documents whatever its class: a row with no class shows as a
    // company, whose change saves these boxes, also while they are hidden.
    MSKCNPJ->setText(d.CNPJ.isEmpty() ? ui::mascara::CNPJ.toString() : d.CNPJ);
    // The option first, then the box: the option's own rule would empty it.
    if (d.IE == kIsento)
        OPTISENTO->setChecked(true);
    else
        OPTIE->setChecked(true);
    TXTIE->setText(d.IE);
    ENDERECO->exibir(*r);
    MSKTELEFONE->setText(d.TELEFONE.isEmpty() ? ui::mascara::FONE.toString() : d.TELEFONE);
    MSKFAX->setText(d.FAX.isEmpty() ? ui::mascara::FONE.toString() : d.FAX);
    TXTEMAIL->setText(d.EMAIL);
    TXTSITE->setText(d.SITE);
    TXTCONTATOPRINCIPAL->setText(d.CONTATO_PRINCIPAL);
    // Stored dates show day first, whether or not the register keeps an update date.
    mostrarDatas(*r);
    if (D.identidade.ativa)
        exibirIdentidade(*r);
    mostrarProprios(*r);
}

void CadastroRazao::esvaziarRegistro()
{
    // A record deleted elsewhere since the list was read: nothing of the record
    // shown before stays on the screen under its code. The screen's own reset
    // empties the boxes; the action chosen and the code picked stay.
    const QString crs = LBLCRS->text();
    const int acao = CMBSEL->currentIndex();
    const int opcao = CMBOPCAO->currentIndex();
    {
        const QSignalBlocker semAcao(CMBSEL);
        const QSignalBlocker semOpcao(CMBOPCAO);
        LIMPAR_CAMPOS();
        CMBSEL->setCurrentIndex(acao);
        CMBOPCAO->setCurrentIndex(opcao);
    }
    LBLCRS->setText(crs);
    LBLIDeRS.clear();
    LBLNR_BCO.clear();
    LBLcRSADM.clear();
}

void CadastroRazao::mostrarDatas(const RazaoLida &r)
{
    LblDtCadastro->setText(dataMostrada(r.DT_EM));
    LblDtAtualizacao->setText(dataMostrada(r.DT_ATUA));
}

void CadastroRazao::escolherPorCodigo(QComboBox *combo, QString &rotulo)
{
    // The code kept with the entry picked: a name shared with a deleted row never
    // gives that row's code.
    if (combo->currentIndex() < 0)
        return;
    rotulo = QString::number(combo->currentData().toLongLong());
}

void CadastroRazao::CMBTIPO_Click()
{
    if (D.registro.temClasseAdm)
        LBLIDcRS = QStringLiteral("1");
    escolherPorCodigo(CMBTIPO, LBLIDtRS);
}

void CadastroRazao::CMBESPECIE_RS_Click()
{
    escolherPorCodigo(CMBESPECIE_RS, LBLIDeRS);
    if (CMBBANCO)
        CMBBANCO->setFocus();
    // Where the species makes the class, the class follows it.
    if (D.identidade.ativa && D.identidade.classeFixa.isEmpty()) {
        CMBCLASSE->clear();
        CMBCLASSE->addItems({QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")});
        const bool empresa = D.identidade.especiesEmpresa.contains(LBLIDeRS.toLongLong());
        CMBCLASSE->setCurrentIndex(empresa ? 1 : 0);
        CMBCLASSE->setEnabled(false);
        guardar(D.proc.CmbClasse_Click, QStringLiteral("CmbClasse_Click"), [this] { CmbClasse_Click(); });
    }
}

void CadastroRazao::CMBBANCO_Click()
{
    escolherPorCodigo(CMBBANCO, LBLNR_BCO);
    TXTAGENCIA->setFocus();
}

void CadastroRazao::OPTIE_Click()
{
    TXTIE->setEnabled(true);
    TXTIE->clear();
    // The number to type comes first in the tab order.
    ui::primeiroNaTabulacao(TXTIE);
}

void CadastroRazao::OPTISENTO_Click()
{
    TXTIE->setText(kIsento);
    TXTIE->setEnabled(false);
}

void CadastroRazao::avisar(const QString &texto) const
{
    ui::MSG(texto, QString(), const_cast<CadastroRazao *>(this));
}

void CadastroRazao::MSKCNPJ_LostFocus()
{
    if (MSKCNPJ->vazia() && MSKCNPJ->text() == ui::mascara::CNPJ)
        return;
    // A number typed only in part is refused, though the zeros taken for its
    // untyped places may agree with the check digits.
    if (MSKCNPJ->completa() && texto::cnpjValido(MSKCNPJ->text()))
        return;
    avisar(QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                          "VERIFIQUE O NUMERO INFORMADO"));
    MSKCNPJ->setText(ui::mascara::CNPJ.toString());
    MSKCNPJ->setFocus();
}

void CadastroRazao::TXTEMAIL_LostFocus()
{
    if (!texto::CONSISTIR_EMAIL(TXTEMAIL->text()))
        TXTEMAIL->clear();
}

void CadastroRazao::numeroLostFocus(bool fax)
{
    ui::CaixaMascara *caixa = fax ? MSKFAX : MSKTELEFONE;
    if (caixa->text() == ui::mascara::FONE)
        return;
    std::optional<qint64> exceto;
    bool ok = false;
    const qint64 crs = LBLCRS->text().toLongLong(&ok);
    if (LBLPROCESSO == modo::ALTERAR && ok)
        exceto = crs;
    if (!numeroJaCadastrado(D.registro, fax ? QStringLiteral("FAX") : QStringLiteral("TELEFONE"), caixa->text(), exceto))
        return;
    avisar(fax ? D.mensagemFaxRepetido
               : QStringLiteral("O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"));
}

void CadastroRazao::TXTIE_LostFocus()
{
    if (ENDERECO->LBLUF->text().isEmpty() || ENDERECO->LBLCMUN->text().isEmpty() || TXTIE->text().isEmpty())
        return;
    if (TXTIE->text() == kIsento)
        return;
    QString ie = TXTIE->text();
    if (ui::CONSISTIR_INSCRICAO_ESTADUAL(ENDERECO->LBLUF->text(), ie, ENDERECO->LBLCMUN->text().toInt()))
        return;
    avisar(QStringLiteral("INSCRIÇÃO ESTADUAL INFORMADA NÃO E VALIDA!-POR FAVOR VERIFIQUE O NUMERO DIGITADO"));
    TXTIE->setFocus();
}

std::optional<ui::Inconsistencia> CadastroRazao::falha(const QString &texto, QWidget *controle, int pagina) const
{
    if (pagina >= 0)
        TABGERAL->setCurrentIndex(pagina);
    // The registries' checks speak with the information icon.
    ui::Mensagens::atual().mostrar(const_cast<CadastroRazao *>(this), texto, kTituloValidacao,
                                   ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
    return ui::Inconsistencia::jaMostrada(controle);
}

std::optional<ui::Inconsistencia> CadastroRazao::CONSISTE()
{
    if (D.identidade.ativa)
        return consisteIdentidade();
    const bool insercao = inserindo();
    if (!insercao && !(D.consisteManutencao && mantendo())) {
        // A maintenance without the full checks still refuses a record without a name.
        if (mantendo() && TXTNOMECLIENTE->text().isEmpty())
            return falha(QStringLiteral("É Obrigatório Informar o Nome do Cliente !"), TXTNOMECLIENTE, 0);
        return std::nullopt;
    }
    if (CMBESPECIE_RS) {
        if (CMBESPECIE_RS->currentText().isEmpty())
            return falha(QStringLiteral("É OBRIGARIO INFORMAR A ESPECIE DO BANCO !"), CMBESPECIE_RS, 0);
        if (LBLIDcRS.isEmpty())
            return falha(QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"), CMBESPECIE_RS, 0);
        if (CMBTIPO->currentText().isEmpty())
            return falha(QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE RAZÃO !"), CMBTIPO, 0);
    } else {
        const QString texto = QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE ADMINISTRADORA !");
        if (CMBTIPO->currentText().isEmpty() || LBLIDtRS.isEmpty())
            return falha(texto, CMBTIPO, 0);
    }
    if (TXTNOMECLIENTE->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Nome do Cliente !"), TXTNOMECLIENTE, 0);
    if (TXTFANTASIA->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Nome do FANTASIA !"), TXTFANTASIA, 0);
    if (TXTAGENCIA && TXTAGENCIA->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Numero da Agencia !"), TXTAGENCIA, 0);
    if (D.exigeDocumentos)
        if (std::optional<ui::Inconsistencia> f = consisteCnpj())
            return f;
    if (std::optional<ui::Inconsistencia> f =
            consistirEndereco(QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"),
                              QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"), -1))
        return f;
    if (D.exigeDocumentos)
        if (auto f = consisteIe())
            return f;
    return std::nullopt;
}

std::optional<ui::Inconsistencia> CadastroRazao::recusaNosDados(const QString &texto, QWidget *controle) const
{
    TABGERAL->setCurrentIndex(0);
    if (texto.isEmpty())
        return ui::Inconsistencia::jaMostrada(controle);
    return ui::Inconsistencia{texto, controle, QString()};
}

std::optional<ui::Inconsistencia> CadastroRazao::consisteCnpj() const
{
    if (MSKCNPJ->text() == ui::mascara::CNPJ)
        return recusaNosDados(QStringLiteral("POR FAVOR INFORMAR O CNPJ"), MSKCNPJ);
    if (!texto::cnpjValido(MSKCNPJ->text()))
        return recusaNosDados(QString(), MSKCNPJ);
    return std::nullopt;
}

std::optional<ui::Inconsistencia> CadastroRazao::consisteCpf() const
{
    if (MSKCPF->text() == ui::mascara::CPF)
        return recusaNosDados(QStringLiteral("POR FAVOR INFORMAR O CPF"), MSKCPF);
    if (!texto::cpfValido(MSKCPF->text()))
        return recusaNosDados(QString(), MSKCPF);
    return std::nullopt;
}

bool CadastroRazao::documentoLivre(const QString &classe, const QString &documento, const QString &registro) const
{
    // A party not saved yet is code 0.
    if (LBLCRS->text().isEmpty())
        LBLCRS->setText(QStringLiteral("0"));
    return ui::CONSISTIR_CNPJ_CPF_EXISTENTE(static_cast<qint16>(PSE.value_or(0)), LBLCRS->text().toInt(), LBLIDtRS,
                                           static_cast<qint16>(LBLIDcRS.toInt()), ENDERECO->LBLCMUN->text().toInt(),
                                           classe, documento, registro, ENDERECO->LBLUF->text());
}

std::optional<ui::Inconsistencia> CadastroRazao::consisteIe() const
{
    if (TXTIE->text() == kIsento)
        return std::nullopt;
    QString ie = TXTIE->text();
    if (!ui::CONSISTIR_INSCRICAO_ESTADUAL(ENDERECO->LBLUF->text(), ie, ENDERECO->LBLCMUN->text().toInt()))
        return recusaNosDados(QString(), TXTIE);
    return std::nullopt;
}

DadosRazao CadastroRazao::dadosDaTela() const
{
    DadosRazao d;
    d.CRS = LBLCRS->text();
    d.IDcRS = LBLIDcRS;
    d.IDtRS = LBLIDtRS;
    d.IDeRS = LBLIDeRS;
    d.NR_BCO = LBLNR_BCO;
    d.cRSADM = LBLcRSADM;
    d.RAZAO_SOCIAL = TXTNOMECLIENTE->text();
    d.FANTASIA = TXTFANTASIA->text();
    if (TXTETIQUETA)
        d.ETIQUETA = TXTETIQUETA->text();
    if (TXTAGENCIA) {
        d.AGENCIA = TXTAGENCIA->text();
        d.DV_AG = TXTDV_AGENCIA->text();
        d.GERENTE = TXTGERENTE->text();
    }
    d.IDcep = ENDERECO->LBLIDcep;
    d.NUMERO = ENDERECO->TXTNUMERO->text();
    d.COMPLEMENTO = ENDERECO->complementoGravado();
    d.CCE = ENDERECO->LBLCCE;
    d.CNPJ = MSKCNPJ->text();
    d.IE = TXTIE->text();
    d.TELEFONE = MSKTELEFONE->text();
    d.FAX = MSKFAX->text();
    d.EMAIL = TXTEMAIL->text();
    d.SITE = TXTSITE->text();
    d.CONTATO_PRINCIPAL = TXTCONTATOPRINCIPAL->text();
    d.LOCAL_REFERENCIA = ENDERECO->TXTREFERENCIALOCALEND->toPlainText();
    if (D.identidade.ativa)
        dadosIdentidade(d);
    return d;
}

bool CadastroRazao::GRAVAR()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const DadosRazao d = dadosDaTela();
    if (LBLPROCESSO == modo::INCLUIR) {
        const std::optional<DocumentoDaTela> unico = documentoUnico();
        const Insercao feita = unico ? inserirRazao(c, D.registro, d, sessao().CUS, unico->documento)
                                     : inserirRazao(c, D.registro, d, sessao().CUS);
        if (feita.cepAusente) {
            // Another workstation deleted the postal code since it was chosen.
            ENDERECO->cepNaoLocalizado();
            return false;
        }
        if (!feita.recusa.isEmpty()) {
            // Another workstation saved the document since the check.
            avisar(feita.recusa);
            TABGERAL->setCurrentIndex(0);
            if (unico->caixa)
                unico->caixa->setFocus();
            return false;
        }
        LBLCRS->setText(QString::number(feita.crs));
        return true;
    }
    switch (atualizarRazao(c, D.registro, d)) {
    case Atualizacao::Gravada:
        return true;
    case Atualizacao::CepAusente:
        ENDERECO->cepNaoLocalizado();
        return false;
    case Atualizacao::Perdida:
        break;
    }
    registroPerdido();
    return false;
}

void CadastroRazao::registroPerdido()
{
    avisar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
    reiniciarEm(modo::INICIAR);
}

void CadastroRazao::BTSALVAR_Click()
{
    if (LBLPROCESSO != modo::INCLUIR && LBLPROCESSO != modo::ALTERAR)
        return;
    if (!consistir())
        return;
    // Also where the mode runs no checks: a code typed over the one found,
    // without Enter, would be saved as the row of the code no longer shown.
    if (!ENDERECO->cepConfere()) {
        falha(D.cepFaltando, ENDERECO->MSKCEP, TABGERAL->indexOf(ENDERECO));
        ENDERECO->MSKCEP->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool alteracao = LBLPROCESSO == modo::ALTERAR;
    bool gravou = false;
    guardar(D.proc.GRAVAR, D.nomeGravar, [this, &gravou] { gravou = GRAVAR(); });
    if (!gravou)
        return;
    if (D.reiniciaAposSalvar) {
        reiniciarEm(modo::INICIAR);
        return;
    }
    // An update leaves the record open as it was, for further changes.
    if (alteracao)
        return;
    // The record stays on the screen, shown as saved: a second "&Salvar" cannot
    // insert it again.
    reiniciarEm(modo::SEL);
}

void CadastroRazao::BtExcluir_Click()
{
    LBLPROCESSO = modo::EXCLUIR.toString();
    if (!ui::PERGUNTAR(D.perguntaExclusao, QStringLiteral("ATENÇÃO !"), this))
        return;
    bool ok = false;
    const qint64 crs = LBLCRS->text().toLongLong(&ok);
    if (ok && !excluirRazao(D.registro, crs)) {
        registroPerdido();
        return;
    }
    BtCancelar_Click();
}

std::optional<ui::Inconsistencia> CadastroRazao::consistirEndereco(const QString &cepFaltando,
                                                                 const QString &numeroFaltando,
                                                                 int paginaEndereco, bool numeroNaTabulacao) const
{
    // A code typed over the one found, without Enter, is no code chosen yet:
    // the save would store the row of the code no longer in the box.
    if (ENDERECO->LBLIDcep.isEmpty() || !ENDERECO->cepConfere())
        return falha(cepFaltando, ENDERECO->MSKCEP, paginaEndereco);
    if (ENDERECO->TXTNUMERO->text().isEmpty()) {
        if (!numeroNaTabulacao)
            return falha(numeroFaltando, ENDERECO->TXTNUMERO, paginaEndereco);
        ui::primeiroNaTabulacao(ENDERECO->TXTNUMERO);
        return falha(numeroFaltando, nullptr, paginaEndereco);
    }
    if (ENDERECO->CMBCOMPLEMENTO->currentText().isEmpty() || ENDERECO->LBLCCE.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !"),
                     ENDERECO->CMBCOMPLEMENTO, 1);
    // Every kind but "no complement" needs its text; that kind hides the box.
    if (ENDERECO->CMBCOMPLEMENTO->currentText() != BlocoEndereco::semComplemento()
        && ENDERECO->TXTCOMPLEMENTO->text().isEmpty())
        return falha(QStringLiteral("É OBRIGATORIO INFORMAR O COMPLEMENTO DO ") + ENDERECO->CMBCOMPLEMENTO->currentText()
                         + QStringLiteral("!!!!"),
                     ENDERECO->TXTCOMPLEMENTO, 1);
    return std::nullopt;
}

void CadastroRazao::conferirCpf(ui::CaixaMascara *caixa)
{
    // A number typed only in part is refused, though the zeros taken for its
    // untyped places may agree with the check digits.
    if (caixa->text() == ui::mascara::CPF || (caixa->completa() && texto::cpfValido(caixa->text())))
        return;
    avisar(QStringLiteral("O CPF INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                          "VERIFIQUE O NUMERO INFORMADO"));
    caixa->setText(ui::mascara::CPF.toString());
    caixa->setFocus();
}

} // namespace arv::partes
