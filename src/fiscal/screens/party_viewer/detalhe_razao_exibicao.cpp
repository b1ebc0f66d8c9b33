// The party viewer's record on its panels (MOSTRAR_DADOS) and its status panel.

#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"

#include "checks/status_etapas.h"
#include "core/records/status.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::fiscal {

using namespace Qt::StringLiterals;

namespace {

// A control keeps what it shows when the column is NULL.
void seHouver(QLabel *l, const db::Campo &c)
{
    if (c)
        l->setText(*c);
}

void texto(QLabel *l, const db::Campo &c)
{
    l->setText(c.value_or(QString()));
}

void texto(QLineEdit *e, const db::Campo &c)
{
    e->setText(c.value_or(QString()));
}

void texto(QComboBox *c, const db::Campo &v)
{
    c->setEditText(v.value_or(QString()));
}

// A postal-chain text: the chain leaves empty what it has not.
db::Campo daCadeia(const QString &t)
{
    return t.isEmpty() ? db::Campo() : db::Campo(t);
}

// A stored CNPJ or CPF is shown as stored; one that does not fit the box's mask is
// shown in a plain box rather than spread over the mask's places. Nothing stored
// shows the empty mask.
void documento(ui::CaixaMascara *caixa, const db::Campo &c, QStringView mascara)
{
    const QString v = c.value_or(QString());
    if (v.isEmpty()) {
        caixa->setMascara(mascara);
        return;
    }
    if (ui::CaixaMascara::ajustar(mascara, v) != v)
        caixa->setMascara({});
    caixa->setText(v);
}

// "LOGRADOURO ENDERECO": nothing without a street kind, empty without a street.
void endereco(QLabel *l, const QString &logradouro, const QString &rua)
{
    if (logradouro.isEmpty())
        return;
    l->setText(rua.isEmpty() ? QString() : logradouro + u' ' + rua);
}

// The postal-code chain of an address frame; a missing postal row reads as NULLs.
void cadeia(const PainelEndereco &p, const std::optional<partes::CepLido> &c, const QString &semMunicipio)
{
    const partes::CepLido v = c.value_or(partes::CepLido{});
    seHouver(p.CEP, daCadeia(v.CEP));
    p.IDcep->setText(c ? QString::number(v.IDcep) : QString());
    p.CPAIS->setText(v.cPAIS);
    p.PAIS->setText(v.PAIS.value_or(QString()));
    p.CUF->setText(v.cUF);
    p.UF->setText(v.UF.value_or(QString()));
    p.ESTADO->setText(v.ESTADO);
    p.CMUN->setText(v.cMun.isEmpty() ? semMunicipio : v.cMun);
    p.CIDADE->setText(v.CIDADE);
    p.cBAIRRO->setText(v.cBAIRRO);
    p.BAIRRO->setText(v.BAIRRO);
    if (p.cREGIAO)
        p.cREGIAO->setText(v.cREGIAO);
    p.REGIAO->setText(v.REGIAO);
    p.CLG->setText(v.CLG);
    endereco(p.ENDERECO, v.LOGRADOURO, v.ENDERECO);
}

void pintar(QLabel *l, const QColor &cor)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, cor);
    l->setPalette(p);
}

void tamanho(QLabel *l, qreal pontos)
{
    QFont f = l->font();
    f.setPointSizeF(pontos);
    l->setFont(f);
}

} // namespace

void FISCAL_SUBFRMDETALHE_RAZAO::MOSTRAR_DADOS()
{
    // No party, or a type without a register: nothing to read and nothing shown.
    if (LBLCRS->text().isEmpty() || !alvo_.CRS || !alvo_.IDtRS || !tipoComRegistro(*alvo_.IDtRS))
        return;
    if (const std::optional<FichaRazao> f = lerFichaRazao(*alvo_.IDtRS, *alvo_.CRS)) {
        mostrarIdentidade(*f);
        mostrarClasse(*f);
        mostrarIndicadorIe(*f);
        mostrarDocumentos(*f);
        mostrarEnderecoPrincipal(*f);
        if (LBLIDtRS == u"1") {
            const db::Campo cond = f->campo(u"COND");
            if (!cond)
                LBLCODCONDOMINIO->clear();
            else if (*cond != u"0")
                LBLCODCONDOMINIO->setText(*cond);
        }
        mostrarEntrega(*f);
        mostrarContato(*f);
        LBLSPS = f->campo(u"SPS").value_or(QString());
    }
    // Whether or not the party was found.
    guardar(u"999999"_s, u"MOSTRAR_STATUS_RAZAO"_s, [this] { MOSTRAR_STATUS_RAZAO(); });
    // Ticked as the user ticks them: their own handlers hide the tabs.
    if (LBLCADASTROENTREGA == u"S" && !CHKEND_ENTREGAIGUAL->isChecked())
        CHKEND_ENTREGAIGUAL->click();
    if (LBLCADASTROFATURA == u"S" && !CHKEND_FATIGUAL->isChecked())
        CHKEND_FATIGUAL->click();
}

void FISCAL_SUBFRMDETALHE_RAZAO::mostrarIdentidade(const FichaRazao &f)
{
    texto(LBLCRS, f.campo(u"CRS"));
    const db::Campo classe = f.campo(u"IDcRS");
    texto(LBLIDcRS, classe);
    texto(LBLCADASTRO, classe ? f.campo(u"CADASTRO") : db::Campo());
    const db::Campo tipo = f.campo(u"IDtRS");
    LBLIDtRS = tipo.value_or(QString());
    texto(LBLTIPO_RS, tipo ? f.campo(u"TIPO_RS") : db::Campo());
    texto(LBLRAZAO_SOCIAL, f.campo(LBLCADASTRO->text() == u"FILIAL" ? u"NOME_FILIAL" : u"RAZAO_SOCIAL"));
    // Companies and public-service providers keep no head office of their own here.
    if (tipo && *tipo != u"10" && *tipo != u"17")
        texto(LBLCMZ, f.campo(u"CMZ"));
    texto(LBLFANTASIA, f.campo(u"FANTASIA"));
    texto(LBLETIQUETA, f.campo(u"ETIQUETA"));
    // A sub-client names the client it belongs to.
    if (LBLTIPO_RS->text() == u"SUBCLIENTE") {
        texto(LBLCRS_PRI, f.campo(u"CLISUB"));
        texto(LBLRAZAOPRINCIPAL, f.nomeClientePrincipal);
    }
}

void FISCAL_SUBFRMDETALHE_RAZAO::mostrarClasse(const FichaRazao &f)
{
    const db::Campo classe = f.campo(u"CLASSE");
    if (!classe) {
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE, MSKCPF, TXTRG})
            w->hide();
        return;
    }
    const bool pessoa = *classe == u"F";
    if (!pessoa && *classe != u"J")
        return;
    CMBCLASSE->setCurrentIndex(pessoa ? 0 : 1);
    LBLMCPFCNPJ->setText(pessoa ? u"CPF:"_s : u"CNPJ:"_s);
    LBLMRGIE->setText(pessoa ? u"R.G.:"_s : u"I.ESTADUAL:"_s);
    LBLMCPFCNPJ->show();
    LBLMRGIE->show();
    MSKCNPJ->setVisible(!pessoa);
    TXTIE->setVisible(!pessoa);
    MSKCPF->setVisible(pessoa);
    TXTRG->setVisible(pessoa);
    if (pessoa) {
        CMBINDICADORIE->setEditText(u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
        LBLCODIDIE->setText(u"2"_s);
    }
}

void FISCAL_SUBFRMDETALHE_RAZAO::mostrarIndicadorIe(const FichaRazao &f)
{
    if (LBLIDtRS != u"1" && LBLIDtRS != u"4")
        return;
    const db::Campo indicador = f.campo(u"indIEDest");
    if (!indicador) {
        CMBINDICADORIE->setEditText(QString());
        LBLCODIDIE->clear();
        return;
    }
    LBLCODIDIE->setText(*indicador);
    CMBINDICADORIE->show();
    if (*indicador == u"1")
        CMBINDICADORIE->setEditText(u"1-CONTRIBUINTE DO ICMS"_s);
    else if (*indicador == u"2")
        CMBINDICADORIE->setEditText(u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
    else if (*indicador == u"9")
        CMBINDICADORIE->setEditText(u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
}

void FISCAL_SUBFRMDETALHE_RAZAO::mostrarDocumentos(const FichaRazao &f)
{
    const bool empresa = f.campo(u"CLASSE") == u"J"_s;
    OPTISENTO->setVisible(empresa);
    OPTIE->setVisible(empresa);
    if (empresa) {
        documento(MSKCNPJ, f.campo(u"CNPJ"), ui::mascara::CNPJ);
        const db::Campo ie = f.campo(u"IE");
        texto(TXTIE, ie);
        (ie == u"ISENTO"_s ? OPTISENTO : OPTIE)->setChecked(true);
        return;
    }
    documento(MSKCPF, f.campo(u"CPF"), ui::mascara::CPF);
    texto(TXTRG, f.campo(u"RG"));
}

void FISCAL_SUBFRMDETALHE_RAZAO::mostrarEnderecoPrincipal(const FichaRazao &f)
{
    cadeia(PRINCIPAL, f.endereco, QString());
    texto(PRINCIPAL.NUMERO, f.campo(u"NUMERO"));
    texto(PRINCIPAL.CCE, f.campo(u"CCE"));
    texto(PRINCIPAL.NOME_CCE, f.campo(u"NOME_CCE"));
    texto(PRINCIPAL.COMPLEMENTO, f.campo(u"COMPLEMENTO"));
}

void FISCAL_SUBFRMDETALHE_RAZAO::mostrarEntrega(const FichaRazao &f)
{
    if (LBLIDtRS != u"1" && LBLIDtRS != u"4" && LBLIDtRS != u"10")
        return;
    LBLCADASTROENTREGA = f.campo(u"CE_E").value_or(QString());
    if (LBLCADASTROENTREGA == u"N") {
        // Only clients keep a delivery address of their own; for the others the
        // frame shows what an absent address shows.
        const EnderecoEntrega e = f.entrega.value_or(EnderecoEntrega{});
        cadeia(ENTREGA, e.cep, u"0"_s);
        texto(ENTREGA.NUMERO, e.NUMERO);
        texto(ENTREGA.CCE, e.CCE);
        // The kind that means no complement goes by its name, as the registries
        // save it: its code is the table's, and code 1 is a room ("SALA").
        ENTREGA.COMPLEMENTO->setVisible(e.CCE && e.NOME_CCE != u"S/COMPLEMENTO"_s);
        texto(ENTREGA.NOME_CCE, e.NOME_CCE);
        texto(ENTREGA.COMPLEMENTO, e.COMPLEMENTO);
        if (e.COMPLEMENTO)
            ENTREGA.COMPLEMENTO->show();
        if (LBLIDtRS == u"1")
            texto(LBLCODCONDOMINIO, f.campo(u"COND"));
        documento(ENTREGA.CNPJ, e.CNPJ, ui::mascara::CNPJ);
        texto(ENTREGA.IE, e.IE);
        if (e.IE == u"ISENTO"_s)
            ENTREGA.ISENTO->setChecked(true);
    }
    LBLCADASTROFATURA = f.campo(u"CE_F").value_or(u"N"_s);
}

void FISCAL_SUBFRMDETALHE_RAZAO::mostrarContato(const FichaRazao &f)
{
    texto(LBLEMAIL, f.campo(u"EMAIL"));
    texto(LBLCONTATOPRINCIPAL, f.campo(u"CONTATO_PRINCIPAL"));
    LblDtCadastro->setText(texto::FORMATAR_DATA(f.registro.data(u"DT_EM").value_or(QDate())));
    LblDtAtualizacao->setText(texto::FORMATAR_DATA(f.registro.data(u"DT_ATUA").value_or(QDate())));
    LBLIDeRS = f.campo(u"IDeRS").value_or(QString());
    if (LBLIDtRS == u"1") {
        const std::optional<QDate> niver = f.registro.tem(u"DT_NIVER") ? f.registro.data(u"DT_NIVER") : std::nullopt;
        if (niver)
            MSKNIVER->setText(texto::FORMATAR_DATA(*niver));
        else
            MSKNIVER->setMascara(ui::mascara::DATA);
    }
}

void FISCAL_SUBFRMDETALHE_RAZAO::MOSTRAR_STATUS_RAZAO()
{
    if (!LBLSPS.isEmpty())
        LBLSTATUSARVENTIS->setText(db::OBTER_STATUS(u"ARVENTIS"_s, LBLSPS.toInt()));
    for (QLabel *l : luzes)
        pintar(l, verificacoes::corDaEtapa(u'E'));
    if (LBLSPS.isEmpty()) {
        LBLSTATUSPARADO->clear();
        LBLSTATUSARVENTIS->clear();
        return;
    }
    const QString etapas = verificacoes::OBTER_STATUS_CADASTRO_CLIENTE(LBLSPS.toInt());
    for (int i = 0; i < verificacoes::kEtapasCliente && i < etapas.size(); ++i) {
        const QColor cor = verificacoes::corDaEtapa(etapas.at(i));
        if (cor.isValid())
            pintar(luzes[static_cast<size_t>(i)], cor);
    }
    LBLSTATUSPARADO->setText(verificacoes::legendaDoStatus(etapas, verificacoes::kEtapasCliente));
    // Long texts in smaller type, so they stay whole in their boxes.
    tamanho(LBLSTATUSARVENTIS, LBLSTATUSARVENTIS->text().size() < 55 ? 10 : 8);
    if (LBLSTATUSPARADO->text().size() > 15)
        tamanho(LBLSTATUSPARADO, 8);
}

} // namespace arv::fiscal
