#include "parties/registries/cadastro_razao.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "core/text/documentos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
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
    if (indice < 0 && combo->isEditable())
        combo->setEditText(nome);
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
    if (!r)
        return;
    const DadosRazao &d = r->d;
    LBLCRS->setText(d.CRS);
    LBLIDcRS = r->classeEncontrada;
    LBLIDtRS = d.IDtRS;
    if (D.registro.temClasseAdm) {
        // The kind list names the record's kind by its own code.
        CMBTIPO->setCurrentIndex(-1);
        LBLcRSADM = d.cRSADM;
        int i = CMBTIPO->findText(r->TIPO_RSADM);
        CMBTIPO->setCurrentIndex(i);
    } else {
        escolherCodigo(CMBTIPO, d.IDtRS, r->TIPO);
    }
    if (CMBESPECIE_RS) {
        LBLIDeRS = d.IDeRS;
        escolherCodigo(CMBESPECIE_RS, d.IDeRS, r->ESPECIE_RS);
    }
    if (CMBBANCO) {
        LBLNR_BCO = d.NR_BCO;
        escolherCodigo(CMBBANCO, d.NR_BCO, r->FANTASIA_BANCO);
    }
    TXTNOMECLIENTE->setText(d.RAZAO_SOCIAL);
    TXTFANTASIA->setText(d.FANTASIA);
    if (TXTAGENCIA) {
        TXTAGENCIA->setText(d.AGENCIA);
        TXTDV_AGENCIA->setText(d.DV_AG);
        TXTGERENTE->setText(d.GERENTE);
    }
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
    LblDtCadastro->setText(D.registro.gravaAtualizacao ? dataMostrada(r->DT_EM) : r->DT_EM);
    LblDtAtualizacao->setText(D.registro.gravaAtualizacao ? dataMostrada(r->DT_ATUA) : r->DT_ATUA);
    mostrarProprios(*r);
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
    setTabOrder(TXTIE, TXTIE->nextInFocusChain());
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
    if (texto::cnpjValido(MSKCNPJ->text()))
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
    if (D.exigeDocumentos) {
        if (MSKCNPJ->text() == ui::mascara::CNPJ) {
            TABGERAL->setCurrentIndex(0);
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR O CNPJ"), MSKCNPJ, QString()};
        }
        if (!texto::cnpjValido(MSKCNPJ->text())) {
            TABGERAL->setCurrentIndex(0);
            return ui::Inconsistencia::jaMostrada(MSKCNPJ);
        }
    }
    if (auto f = consisteEndereco(QStringLiteral("CLIENTE")))
        return f;
    // An exempt party has no number to check, as the other registries skip it.
    if (D.exigeDocumentos && TXTIE->text() != kIsento) {
        QString ie = TXTIE->text();
        if (!ui::CONSISTIR_INSCRICAO_ESTADUAL(ENDERECO->LBLUF->text(), ie, ENDERECO->LBLCMUN->text().toInt())) {
            TABGERAL->setCurrentIndex(0);
            return ui::Inconsistencia::jaMostrada(TXTIE);
        }
    }
    return std::nullopt;
}

std::optional<ui::Inconsistencia> CadastroRazao::consisteEndereco(const QString &dono) const
{
    if (ENDERECO->LBLIDcep.isEmpty())
        return falha(QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO ") + dono + QStringLiteral(" !"), ENDERECO->MSKCEP,
                     -1);
    if (ENDERECO->TXTNUMERO->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO ") + dono + QStringLiteral(" !"),
                     ENDERECO->TXTNUMERO, -1);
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
    if (TXTAGENCIA) {
        d.AGENCIA = TXTAGENCIA->text();
        d.DV_AG = TXTDV_AGENCIA->text();
        d.GERENTE = TXTGERENTE->text();
    }
    d.IDcep = ENDERECO->LBLIDcep;
    d.NUMERO = ENDERECO->TXTNUMERO->text();
    d.COMPLEMENTO = ENDERECO->TXTCOMPLEMENTO->text();
    d.CCE = ENDERECO->LBLCCE;
    d.CNPJ = MSKCNPJ->text();
    d.IE = TXTIE->text();
    d.TELEFONE = MSKTELEFONE->text();
    d.FAX = MSKFAX->text();
    d.EMAIL = TXTEMAIL->text();
    d.SITE = TXTSITE->text();
    d.CONTATO_PRINCIPAL = TXTCONTATOPRINCIPAL->text();
    d.LOCAL_REFERENCIA = ENDERECO->TXTREFERENCIALOCALEND->toPlainText();
    return d;
}

bool CadastroRazao::GRAVAR()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const DadosRazao d = dadosDaTela();
    if (LBLPROCESSO == modo::INCLUIR) {
        const std::optional<DocumentoDaTela> unico = documentoUnico();
        if (!unico) {
            LBLCRS->setText(QString::number(inserirRazao(c, D.registro, d, sessao().CUS)));
            return true;
        }
        const Insercao feita = inserirRazao(c, D.registro, d, sessao().CUS, unico->documento);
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
    if (atualizarRazao(c, D.registro, d))
        return true;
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
    bool gravou = false;
    guardar(D.proc.GRAVAR, D.nomeGravar, [this, &gravou] { gravou = GRAVAR(); });
    if (!gravou)
        return;
    if (D.reiniciaAposSalvar) {
        reiniciarEm(modo::INICIAR);
        return;
    }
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

} // namespace arv::partes
